/*
 * Describes the cartoon scene as two steps, one that builds its objects and one that installs its
 * bindings, and puts that description into the scene catalog under the name the scene loading
 * service uses. The video canvas, the question anchor, the user interface and the curtain are
 * children of the camera object, while the components that switch the camera and hand out media
 * players sit on the root and are wired to those children by pointer.
 */
#include "Cartoons/CartoonScene.h"

#include <exception>
#include <memory>

#include "Cameras/CameraAutoDisabler.h"
#include "Cartoons/CartoonsSceneInstaller.h"
#include "Cartoons/Interactives/InteractivesAnchorSetter.h"
#include "MiniGames/MiniGameSceneKit.h"
#include "Onboarding/Transition.h"
#include "Services/SceneLoad/SceneLoadService.h"
#include "Services/VideoPlaying/EngineMediaPlayer.h"
#include "Services/VideoPlaying/EngineVideoSurface.h"
#include "Services/VideoPlaying/MediaPlayerSetter.h"
#include "UI/Buttons/TwoTapViewButton.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/video/VideoSurface.h"

namespace app {
namespace {

// World units of the visible area at an aspect of 16 to 9: 19.2 / 10.8 = 1.78. The displays and
// the camera both take their size from these, so the picture fills the view exactly.
constexpr float ScreenWidth = 19.2f;
constexpr float ScreenHeight = 10.8f;

// Puts the engine's surface and the app's wrapper on one object. The wrapper keeps a plain pointer
// to the surface, which works because both belong to the same object.
EngineVideoSurface& AddDisplay(engine::GameObject& canvas, const char* name) {
    auto& object = canvas.CreateChild(name);
    auto& surface = object.AddComponent<engine::VideoSurface>();
    surface.SetSize({ScreenWidth, ScreenHeight});
    auto& display = object.AddComponent<EngineVideoSurface>();
    display.surface = &surface;
    return display;
}

void Build(engine::Scene& scene) {
    auto& root = scene.CreateObject("Cartoon");
    auto& cameraObject = root.CreateChild("CartoonCamera");
    cameraObject.SetTag("MainCamera");
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    // The orthographic size is half the visible height: 10.8 / 2 = 5.4 units above and below the
    // centre.
    camera.SetOrthographicSize(ScreenHeight / 2.0f);
    // Over the map it is loaded on, under a game loaded over it.
    camera.SetDepth(1);
    camera.SetBackgroundColor(engine::Color::FromBytes(20, 16, 30));
    auto& disabler = root.AddComponent<CameraAutoDisabler>();
    disabler.applicationState = ApplicationState::Cartoon;
    disabler.camera = &camera;
    disabler.synchronizePosition = true;

    // Everything hangs under the camera, so it stays in view wherever the camera is put.
    auto& videoCanvas = cameraObject.CreateChild("VideoCanvas");
    videoCanvas.AddComponent<engine::Canvas>().SetSortingLayer("Background");
    auto& setter = root.AddComponent<MediaPlayerSetter>();
    setter.second = &AddDisplay(videoCanvas, "VideoDisplay2");
    setter.first = &AddDisplay(videoCanvas, "VideoDisplay1");
    // A factory rather than a player: each call makes a new media player on the runtime that is
    // current at the time of the call, not at the time the scene is built.
    setter.mediaPlayerTemplate = [] { return std::make_unique<EngineMediaPlayer>(engine::Runtime::Current()); };

    cameraObject.CreateChild("InteractivesAnchor").AddComponent<InteractivesAnchorSetter>();

    auto& uiCanvas = cameraObject.CreateChild("CartoonUI");
    uiCanvas.AddComponent<engine::Canvas>().SetSortingLayer("UI");
    auto& pauseObject = uiCanvas.CreateChild("CartoonPauseButton");
    // The offset is from the camera's centre. With edges at -9.6 and 5.4, a button 1.1 wide
    // centred here ends at -9.3 and 5.1, which leaves a margin of 0.3 on both sides of the corner.
    pauseObject.GetTransform().SetLocalPosition({-8.75f, 4.55f, 0.0f});
    auto& image = pauseObject.AddComponent<engine::Image>();
    image.SetSize({1.1f, 1.1f});
    // A missing picture costs a warning and nothing more: the image stays without a sprite, and
    // the button below is still added and wired, so the cartoon can be paused.
    try {
        image.SetSprite(engine::Sprite::Load("Views/Icons/pause"));
    } catch (const std::exception& e) {
        engine::Log::Warning("The cartoon's pause button has no picture: {}", e.what());
    }
    auto& pause = pauseObject.AddComponent<PauseButton>();
    pause.view = ViewNames::CartoonPause;
    pause.image = &image;

    // The kit creates the curtain in the scene; it is moved under the camera here so that it
    // covers the view wherever the camera goes.
    Transition& transition = MiniGameSceneKit::AddCurtain(scene);
    transition.GetTransform().SetParent(&cameraObject.GetTransform(), false);
}

}  // namespace

engine::SceneDefinition CartoonScene::Definition() {
    engine::SceneDefinition definition;
    definition.build = Build;
    definition.install = [](engine::Scene& scene, engine::DiContainer& container) {
        CartoonsSceneInstaller::InstallBindings(scene, container);
    };
    return definition;
}

void CartoonScene::Register(engine::SceneCatalog& catalog) {
    catalog.Register(SceneLoadService::SceneName(Scenes::Cartoon), Definition());
}

}  // namespace app
