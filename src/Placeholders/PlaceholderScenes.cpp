#include "Placeholders/PlaceholderScenes.h"

#include <iterator>
#include <optional>
#include <string>

#include "ApplicationStateMachine/AppStateMachine.h"
#include "Cameras/CameraAutoDisabler.h"
#include "Cameras/CameraInject.h"
#include "Placeholders/CartoonClipRequests.h"
#include "Placeholders/PlaceholderButton.h"
#include "Placeholders/PlaceholderScreen.h"
#include "Services/SceneLoad/SceneLoadService.h"
#include "Services/VideoPlaying/ClipsLoader.h"
#include "UI/Buttons/OpenMiniGameButton.h"
#include "UI/Views/ViewsAnchorSetter.h"
#include "engine/core/Color.h"
#include "engine/di/DiContainer.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/TextLabel.h"
#include "engine/scene/Scene.h"

namespace app {
namespace {

constexpr float ScreenWidth = 19.2f;
constexpr float ScreenHeight = 10.8f;

struct Look {
    engine::Color backdrop;
    // Stacked scenes draw their UI over the scene below.
    int canvasOrder = 0;
    int cameraDepth = 0;
    bool mainCamera = true;
    // The state its camera is on in, for a scene that others stack on or that stacks on another.
    std::optional<ApplicationState> cameraState;
    // The state the scene shows views in.
    ApplicationState viewsState = ApplicationState::None;
};

// Rows of buttons along the bottom of the map, one per game entry, each starting its game with the loop after
// it as the map's objects will.
void AddGameButtons(engine::GameObject& canvas) {
    constexpr float Width = 0.76f, Step = 0.8f;
    constexpr int PerRow = 24;
    int i = 0;
    for (MiniGameNames game : AllValues<MiniGameNames>()) {
        if (game == MiniGameNames::None) continue;
        std::string name(ToString(game));
        auto& object = canvas.CreateChild("OpenMiniGameButton" + name);
        float x = -Step * static_cast<float>(PerRow - 1) / 2.0f + Step * static_cast<float>(i % PerRow);
        object.GetTransform().SetLocalPosition({x, -4.3f, 0.0f});
        auto& image = object.AddComponent<engine::Image>();
        image.SetSize({Width, 1.2f});
        image.SetColor(engine::Color::FromBytes(255, 236, 170));
        object.AddComponent<OpenMiniGameButton>().miniGame = game;
        auto& label = object.CreateChild("Label").AddComponent<engine::TextLabel>(name.substr(0, 4), 16);
        label.SetSize({Width - 0.1f, 1.2f});
        label.SetColor(engine::Color::FromBytes(60, 40, 20));
        ++i;
    }
}

void BuildScreen(engine::Scene& scene, const std::string& title, const Look& look) {
    auto& root = scene.CreateObject(title + "Placeholder");
    auto& screen = root.AddComponent<PlaceholderScreen>();
    screen.title = title;

    auto& cameraObject = root.CreateChild(title + "Camera");
    if (look.mainCamera) cameraObject.SetTag("MainCamera");
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.SetOrthographicSize(ScreenHeight / 2.0f);
    camera.SetDepth(look.cameraDepth);
    camera.SetBackgroundColor(look.backdrop);
    if (look.cameraState) {
        auto& disabler = root.AddComponent<CameraAutoDisabler>();
        disabler.applicationState = *look.cameraState;
        disabler.camera = &camera;
        disabler.synchronizePosition = !look.mainCamera;
    }

    // Under the camera: when a scene stacked on top switches this camera off, the screen goes with it and
    // takes no more presses meant for the scene above.
    auto& canvasObject = cameraObject.CreateChild(title + "Canvas");
    canvasObject.AddComponent<engine::Canvas>().SetSortingOrder(look.canvasOrder);
    // A backdrop that takes every press, so nothing of a scene below can be tapped through it.
    auto& backdrop = canvasObject.CreateChild(title + "Backdrop").AddComponent<engine::Image>();
    backdrop.SetSize({ScreenWidth, ScreenHeight});
    backdrop.SetColor(look.backdrop);

    auto& labelObject = canvasObject.CreateChild(title + "Label");
    labelObject.GetTransform().SetLocalPosition({0.0f, 1.5f, 0.0f});
    auto& label = labelObject.AddComponent<engine::TextLabel>(title, 120);
    label.SetSize({ScreenWidth, 2.0f});

    auto& buttonObject = canvasObject.CreateChild(title + "Button");
    buttonObject.GetTransform().SetLocalPosition({0.0f, -2.0f, 0.0f});
    auto& button = buttonObject.AddComponent<engine::Image>();
    button.SetSize({4.0f, 1.4f});
    button.SetColor(engine::Color::FromBytes(255, 196, 61));
    buttonObject.AddComponent<PlaceholderButton>().screen = &screen;
    auto& buttonLabel = buttonObject.CreateChild(title + "ButtonLabel").AddComponent<engine::TextLabel>("Next", 64);
    buttonLabel.SetSize({4.0f, 1.4f});
    buttonLabel.SetColor(engine::Color::FromBytes(60, 40, 20));

    ViewsAnchorSetter::AddTo(root, look.viewsState);
    if (look.viewsState == ApplicationState::MainMenu) AddGameButtons(canvasObject);
}

engine::SceneDefinition Placeholder(Scenes sceneName, Look look,
                                    std::function<std::function<void()>(engine::DiContainer&)> makeAction) {
    std::string title = SceneLoadService::SceneName(sceneName);
    engine::SceneDefinition definition;
    definition.build = [title, look](engine::Scene& scene) { BuildScreen(scene, title, look); };
    definition.install = [makeAction](engine::Scene& scene, engine::DiContainer& container) {
        if (auto* screen = scene.FindObjectOfType<PlaceholderScreen>(true)) screen->onComplete = makeAction(container);
        if (auto* disabler = scene.FindObjectOfType<CameraAutoDisabler>(true))
            CameraInject::BindCameraAutoDisabler(container, *disabler);
    };
    return definition;
}

}  // namespace

void PlaceholderScenes::Register(engine::SceneCatalog& catalog) {
    catalog.Register(SceneLoadService::SceneName(Scenes::TechnicalScene), engine::SceneDefinition{});

    // The map's camera goes off while a cartoon (or a game) is over it, and the cartoon's is on only then.
    Look mainMenu{engine::Color::FromBytes(120, 196, 98), 0, 0, true, ApplicationState::MainMenu,
                  ApplicationState::MainMenu};
    auto mainMenuScene = Placeholder(Scenes::MainMenu, mainMenu, [](engine::DiContainer& c) -> std::function<void()> {
        auto& machine = c.Resolve<AppStateMachine>();
        return [&machine] { machine.ChangeState(ApplicationState::Cartoon).Forget(); };
    });
    // The download outlives the map: it belongs to the loader, not to the scene.
    mainMenuScene.install = [install = mainMenuScene.install](engine::Scene& scene, engine::DiContainer& c) {
        install(scene, c);
        CartoonClipRequests::RequestFirstClips(c.Resolve<ClipsLoader>()).Forget();
    };
    catalog.Register(SceneLoadService::SceneName(Scenes::MainMenu), std::move(mainMenuScene));

}

}  // namespace app
