#include "Debugging/DeveloperPanel.h"

#include "ApplicationStateMachine/AppStateMachine.h"
#include "Common/EnumNames.h"
#include "Services/ActivitySelecting/MiniGameLoopActivity.h"
#include "Debugging/ChangeAppStateButton.h"
#include "Debugging/DeveloperButtonFactory.h"
#include "Debugging/DeveloperTestScene.h"
#include "Debugging/DeveloperActionButton.h"
#include "Debugging/MiniGameDebugButtons.h"
#include "Debugging/PlayMiniGameButton.h"
#include "Debugging/ReturnToPreviousAppStateButton.h"
#include "UI/Buttons/OpenViewButton.h"
#include "UI/Buttons/SelectCartoonButton.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneCatalog.h"
#include "engine/scene/SceneManager.h"

namespace app {

namespace {

constexpr float Left = -9.6f + DeveloperButtonFactory::Width / 2 + 0.1f;
constexpr float Top = 5.4f - DeveloperButtonFactory::Height / 2 - 0.1f;

template <typename TButton>
TButton& AddButton(engine::GameObject& panel, int row, int column, std::string_view caption, engine::Color color) {
    return DeveloperButtonFactory::Add<TButton>(panel, DeveloperPanel::CellPosition(row, column), caption, color);
}

engine::Task<> OpenTests(AppStateMachine& machine, MiniGameLoopActivity& loop) {
    if (machine.IsChanging()) co_return;
    ApplicationState state = machine.CurrentState();
    if (state == ApplicationState::MiniGame || state == ApplicationState::Cartoon)
        co_await ChangeAppStateButton::Leave(machine, loop, ApplicationState::MainMenu);
    if (machine.IsChanging() || machine.CurrentState() == ApplicationState::MiniGame ||
        machine.CurrentState() == ApplicationState::Cartoon)
        co_return;
    co_await engine::SceneManager::Current().LoadScene(DeveloperTestScene::Name);
}

}  // namespace

engine::Vector3 DeveloperPanel::CellPosition(int row, int column) {
    return {Left + column * (DeveloperButtonFactory::Width + 0.1f), Top - row * (DeveloperButtonFactory::Height + 0.08f),
            0};
}

engine::GameObject& DeveloperPanel::Create(engine::DiContainer& project) {
    auto& catalog = engine::SceneCatalog::Current();
    if (!catalog.Find(DeveloperTestScene::Name)) DeveloperTestScene::Register(catalog);

    auto& scenes = engine::SceneManager::Current();
    engine::SceneManager::ConstructionScope scope(&project);
    engine::GameObject& panel = scenes.PersistentScene().CreateObject("DeveloperPanel");
    // Its own camera, drawn last and over whatever the scene shows, so the panel is there in every scene.
    engine::GameObject& eye = panel.CreateChild("DeveloperCamera");
    eye.GetTransform().SetLocalPosition({0, 0, -10});
    auto& camera = eye.AddComponent<engine::Camera>();
    camera.SetOrthographicSize(5.4f);
    camera.SetDepth(100);
    camera.SetClearsBackground(false);
    camera.SetCullingMask(engine::SortingLayers::Mask({"Curtain"}));
    auto& canvas = panel.AddComponent<engine::Canvas>();
    canvas.SetSortingLayer("Curtain");
    canvas.SetSortingOrder(100);
    panel.AddComponent<MiniGameDebugButtons>();

    const engine::Color stateColor(0.25f, 0.45f, 0.75f, 0.85f);
    const engine::Color viewColor(0.75f, 0.4f, 0.2f, 0.85f);
    const engine::Color testColor(0.45f, 0.3f, 0.6f, 0.85f);
    int row = 0;
    for (ApplicationState state : AllValues<ApplicationState>()) {
        if (state == ApplicationState::None) continue;
        AddButton<ChangeAppStateButton>(panel, row++, 0, ToString(state), stateColor).state = state;
    }
    AddButton<ReturnToPreviousAppStateButton>(panel, row++, 0, "Back", stateColor);
    // The test scene replaces every scene without a state change; a state button leads back into the app.
    // A game or a cartoon is left for the map first, as their own close does: their states' exits unload
    // their scenes, which the test scene would otherwise have taken away.
    auto& machine = project.Resolve<AppStateMachine>();
    auto& loop = project.Resolve<MiniGameLoopActivity>();
    AddButton<DeveloperActionButton>(panel, ++row, 0, "Tests", testColor).action = [&machine, &loop] {
        return OpenTests(machine, loop);
    };
    const ViewNames views[] = {ViewNames::Settings,     ViewNames::Language,       ViewNames::RateUs,
                               ViewNames::Loading,      ViewNames::InternetConnection, ViewNames::SelectActivity,
                               ViewNames::GiveFive,     ViewNames::CartoonPause,   ViewNames::Continue,
                               ViewNames::ParentalGate, ViewNames::EmailSend};
    row = 0;
    for (ViewNames view : views) AddButton<OpenViewButton>(panel, row++, 1, ToString(view), viewColor).view = view;
    const engine::Color gameColor(0.3f, 0.6f, 0.3f, 0.85f);
    constexpr int GamesPerColumn = 12;
    int index = 0;
    for (MiniGameNames game : AllValues<MiniGameNames>()) {
        if (game == MiniGameNames::None) continue;
        auto& button = AddButton<PlayMiniGameButton>(panel, index % GamesPerColumn, 2 + index / GamesPerColumn,
                                                     ToString(game), gameColor);
        button.game = game;
        ++index;
    }
    const engine::Color cartoonColor(0.7f, 0.3f, 0.5f, 0.85f);
    row = 0;
    for (CartoonNames cartoon : AllValues<CartoonNames>()) {
        if (cartoon == CartoonNames::None) continue;
        AddButton<SelectCartoonButton>(panel, row++, 4, ToString(cartoon), cartoonColor).cartoon = cartoon;
    }
    return panel;
}

}  // namespace app
