#include "Debugging/DeveloperPanel.h"

#include <string>
#include <string_view>

#include "Common/EnumNames.h"
#include "Debugging/ChangeAppStateButton.h"
#include "Debugging/PlayMiniGameButton.h"
#include "UI/Buttons/OpenViewButton.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/TextLabel.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"

namespace app {

namespace {

constexpr float ButtonWidth = 2.2f;
constexpr float ButtonHeight = 0.42f;
constexpr float Left = -9.6f + ButtonWidth / 2 + 0.1f;
constexpr float Top = 5.4f - ButtonHeight / 2 - 0.1f;

template <typename TButton>
TButton& AddButton(engine::GameObject& panel, int row, int column, std::string_view caption, engine::Color color) {
    engine::GameObject& o = panel.CreateChild("Dev_" + std::string(caption));
    o.GetTransform().SetLocalPosition({Left + column * (ButtonWidth + 0.1f), Top - row * (ButtonHeight + 0.08f), 0});
    auto& background = o.AddComponent<engine::Image>();
    background.SetSize({ButtonWidth, ButtonHeight});
    background.SetColor(color);
    auto& label = o.CreateChild("Caption").AddComponent<engine::TextLabel>(std::string(caption), 24);
    label.SetSize({ButtonWidth, ButtonHeight});
    label.SetColor(engine::Color::White());
    auto& button = o.AddComponent<TButton>();
    button.playAudio = false;
    return button;
}

}  // namespace

engine::GameObject& DeveloperPanel::Create(engine::DiContainer& project) {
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

    const engine::Color stateColor(0.25f, 0.45f, 0.75f, 0.85f);
    const engine::Color viewColor(0.75f, 0.4f, 0.2f, 0.85f);
    int row = 0;
    for (ApplicationState state : AllValues<ApplicationState>()) {
        if (state == ApplicationState::None) continue;
        AddButton<ChangeAppStateButton>(panel, row++, 0, ToString(state), stateColor).state = state;
    }
    AddButton<ReturnToPreviousAppStateButton>(panel, row++, 0, "Back", stateColor);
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
    return panel;
}

}  // namespace app
