/*
 * Builds the onboarding's object tree in code and offers it to the scene catalog as a definition
 * with two callbacks. The build callback creates the objects and wires the pointers between them;
 * the install callback hands the scene and the container to the installer. Where an object hangs
 * decides whether it goes off with the camera: the video canvas, the UI canvas and the curtain are
 * under the camera object, while the video player, the clip references and the skip canvas hang
 * from the root.
 */
#include "Onboarding/OnboardingScene.h"

#include <array>
#include <exception>
#include <string>

#include "Cameras/CameraAutoDisabler.h"
#include "MiniGames/MiniGameSceneKit.h"
#include "Onboarding/MediaReferencesContainer.h"
#include "Onboarding/OnboardingInstaller.h"
#include "Onboarding/OnboardingProgressBar.h"
#include "Onboarding/SkipButton.h"
#include "Onboarding/Transition.h"
#include "Services/SceneLoad/SceneLoadService.h"
#include "UI/Views/ViewsAnchorSetter.h"
#include "engine/core/Color.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/video/VideoPlayerComponent.h"
#include "engine/video/VideoSurface.h"

namespace app {
namespace {

// The view's size in world units. The camera takes half the height, 5.4, as its orthographic size,
// and the video surface takes both values, so it fills a 16:9 view exactly.
constexpr float ScreenWidth = 19.2f;
constexpr float ScreenHeight = 10.8f;

// A picture that fails to load costs a warning and leaves an empty sprite, so one bad key does not
// stop the rest of the scene from being built.
engine::Sprite LoadSprite(const std::string& key) {
    try {
        return engine::Sprite::Load(key);
    } catch (const std::exception& e) {
        engine::Log::Warning("The onboarding has no picture {}: {}", key, e.what());
        return {};
    }
}

// A picture that never takes a tap, so the carrot game under the bar stays playable.
engine::Image& AddPicture(engine::GameObject& parent, const char* name, const std::string& key, float size) {
    auto& image = parent.CreateChild(name).AddComponent<engine::Image>();
    // One size serves for both sides, so the picture's box is square whatever the proportions of
    // the sprite.
    image.SetSize({size, size});
    image.SetSprite(LoadSprite(key));
    image.SetRaycastTarget(false);
    return image;
}

void AddProgressBar(engine::GameObject& canvas) {
    auto& object = canvas.CreateChild("OnboardingProgressBar");
    // With a half height of 5.4 units, this puts the bar's centre 0.95 below the top edge of the
    // view.
    object.GetTransform().SetLocalPosition({0.0f, 4.45f, 0.0f});
    auto& bar = object.AddComponent<OnboardingProgressBar>();
    // These names are also parts of the picture keys: "Cartoon" gives "Onboarding/CartoonEmpty"
    // and "Onboarding/CartoonFull". Changing a name here needs pictures under the new keys.
    constexpr std::array<const char*, 3> Steps{"Cartoon", "Games", "Bedtime"};
    constexpr float Step = 1.7f;
    for (size_t i = 0; i < Steps.size(); ++i) {
        std::string step = Steps[i];
        auto& image = AddPicture(object, ("OnboardingProgressBarIcon" + step).c_str(),
                                 "Onboarding/" + step + "Empty", 1.1f);
        // Centres the row on the bar: i = 0, 1, 2 gives x = -1.7, 0, 1.7. The 1.0 is the middle
        // index of three steps, so it has to change along with their number.
        image.GetTransform().SetLocalPosition({Step * (static_cast<float>(i) - 1.0f), 0.0f, 0.0f});
        auto& icon = image.GetGameObject().AddComponent<OnboardingProgressBarIcon>();
        // The icon's flag starts as false, which agrees with the empty picture already set on the
        // image.
        icon.image = &image;
        icon.emptyIcon = LoadSprite("Onboarding/" + step + "Empty");
        icon.fullyIcon = LoadSprite("Onboarding/" + step + "Full");
        // Added in the order of Steps, so an index into icons is also the step's place from left
        // to right.
        bar.icons.push_back(&icon);
    }
    auto& bee = AddPicture(object, "OnboardingProgressBarBee", "Characters/Bee", 0.95f);
    // Starts where its first flight takes it: over the first icon.
    bee.GetTransform().SetLocalPosition({-Step, 0.0f, -1.0f});
    bar.bee = &bee.GetGameObject().AddComponent<OnboardingProgressBarBee>();
}

void Build(engine::Scene& scene) {
    auto& root = scene.CreateObject("Onboarding");
    auto& cameraObject = root.CreateChild("OnboardingCamera");
    cameraObject.SetTag("MainCamera");
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.SetOrthographicSize(ScreenHeight / 2.0f);
    camera.SetBackgroundColor(engine::Color::FromBytes(122, 199, 232));
    // Off while the carrot game is over the onboarding, with everything under it: the video, the bar and
    // the curtain.
    auto& disabler = root.AddComponent<CameraAutoDisabler>();
    // The disabler hangs from the root, outside the camera branch that it turns off.
    disabler.applicationState = ApplicationState::Onboarding;
    disabler.camera = &camera;

    // Made before the video surface, which is given a pointer to this component's player.
    auto& player = root.CreateChild("OnboardingVideoPlayer").AddComponent<engine::VideoPlayerComponent>();
    auto& media = root.AddComponent<MediaReferencesContainer>();
    // A language needs to be listed here to get its entry of clips in the container.
    for (Language language : {Language::EN, Language::UK, Language::ES})
        media.references[language] = MediaReferencesContainer::ShippedClips(language);

    auto& videoCanvas = cameraObject.CreateChild("OnboardingVideoCanvas");
    videoCanvas.AddComponent<engine::Canvas>().SetSortingLayer("Background");
    auto& surface = videoCanvas.CreateChild("OnboardingVideo").AddComponent<engine::VideoSurface>();
    surface.SetSize({ScreenWidth, ScreenHeight});
    // The surface covers the whole view, so as a tap target it would compete with everything else
    // on the screen.
    surface.SetRaycastTarget(false);
    surface.SetPlayer(&player.Player());

    auto& uiCanvas = cameraObject.CreateChild("OnboardingUI");
    uiCanvas.AddComponent<engine::Canvas>().SetSortingLayer("UI");
    AddProgressBar(uiCanvas);

    // Not under the camera: it stays on screen, over the carrot game's own buttons, while the game runs,
    // so a skip reaches the onboarding then too.
    auto& skipCanvas = root.CreateChild("SkipCanvas");
    auto& canvas = skipCanvas.AddComponent<engine::Canvas>();
    // The progress bar's canvas is in the same layer, so the sorting order of 100 is what sets
    // this one apart from it.
    canvas.SetSortingLayer("UI");
    canvas.SetSortingOrder(100);
    auto& skipObject = skipCanvas.CreateChild("SkipButton");
    auto& skipImage = skipObject.AddComponent<engine::Image>();
    skipImage.SetSize({1.6f, 1.1f});
    skipImage.SetSprite(LoadSprite("Onboarding/SkipButton"));
    // The button reads this camera's view in Start to find its corner; without the camera it would
    // stay where it was created.
    skipObject.AddComponent<SkipButton>().camera = &camera;

    Transition& transition = MiniGameSceneKit::AddCurtain(scene);
    // AddCurtain is given only the scene, so the curtain is hung under the camera as a separate
    // step.
    transition.GetTransform().SetParent(&cameraObject.GetTransform(), false);
    ViewsAnchorSetter::AddTo(root, ApplicationState::Onboarding);
}

}  // namespace

// Neither callback captures anything, so the definition can be kept and run long after this call
// has returned.
engine::SceneDefinition OnboardingScene::Definition() {
    engine::SceneDefinition definition;
    definition.build = Build;
    definition.install = [](engine::Scene& scene, engine::DiContainer& container) {
        OnboardingInstaller::InstallBindings(scene, container);
    };
    return definition;
}

// The name comes from SceneLoadService and not from a literal, so the catalog entry follows the
// name that service gives the scene.
void OnboardingScene::Register(engine::SceneCatalog& catalog) {
    catalog.Register(SceneLoadService::SceneName(Scenes::Onboarding), Definition());
}

}  // namespace app
