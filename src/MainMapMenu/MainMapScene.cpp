#include "MainMapMenu/MainMapScene.h"

#include <algorithm>
#include <exception>
#include <map>
#include <memory>

#include "ApplicationStateMachine/ApplicationState.h"
#include "Cameras/CameraAutoDisabler.h"
#include "MainMapMenu/CameraFollower.h"
#include "MainMapMenu/InteractiveObjectActionEventSender.h"
#include "MainMapMenu/InteractiveObjectsLifeCycle.h"
#include "MainMapMenu/MainMenuInstaller.h"
#include "MainMapMenu/MenuScreen.h"
#include "MainMapMenu/ScreenInteractiveObject.h"
#include "MainMapMenu/ScreenInteractiveObjectsGroup.h"
#include "MainMapMenu/ScreensScroller.h"
#include "MainMapMenu/ScrollerButton.h"
#include "MainMapMenu/ScrollerHorizontalSwipe.h"
#include "MainMapMenu/Screens/AudioTaleScreen/BedtimeScreenContent.h"
#include "MainMapMenu/Screens/SevenScreen/SuggestionScreenContent.h"
#include "Services/Audio/BackgroundMusic.h"
#include "Services/SceneLoad/SceneLoadService.h"
#include "UI/Effects/HideWhenViewOpened.h"
#include "UI/Effects/UIAutoDisabler.h"
#include "UI/Views/ViewsAnchorSetter.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Color.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureCache.h"
#include "engine/render/TexturePrefetch.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "BuildPaths.h"

namespace app {
namespace {

constexpr float ViewWidth = 19.2f;
constexpr float ViewHeight = 10.8f;
constexpr float ArrowSize = 1.4f;
// Clear of the screen's edge, where the groups keep 1.6 units free for the arrows.
constexpr float ArrowX = ViewWidth / 2.0f - 0.85f;

engine::Sprite LoadSprite(const std::string& key) {
    try {
        return engine::Sprite::Load(key);
    } catch (const std::exception& e) {
        engine::Log::Warning("The map picture {} is missing: {}", key, e.what());
        return {};
    }
}

// Rigs shared by several objects are read once per build.
class RigCache {
public:
    std::shared_ptr<const engine::SkeletonData> Get(const std::string& rig) {
        auto it = rigs_.find(rig);
        if (it != rigs_.end()) return it->second;
        std::filesystem::path file = std::filesystem::path(BERRYLAND_CONTENT_DIR) / (rig + ".json");
        std::shared_ptr<const engine::SkeletonData> data;
        try {
            data = engine::SkeletonData::LoadFile(file);
        } catch (const std::exception& e) {
            engine::Log::Warning("The map rig {} cannot be read: {}", file.string(), e.what());
        }
        return rigs_[rig] = data;
    }

private:
    std::map<std::string, std::shared_ptr<const engine::SkeletonData>> rigs_;
};

ScreenInteractiveObjectsGroup& AddGroup(engine::GameObject& screenObject, const MainMapData::Group& data, int order,
                                        RigCache& rigs) {
    auto& object = screenObject.CreateChild(MainMapScene::GroupObjectName(data.name));
    object.GetTransform().SetLocalPosition({data.x, data.y, 0.0f});
    object.AddComponent<engine::BoxCollider2D>(engine::Vector2{data.tapWidth, data.tapHeight});
    auto& group = object.AddComponent<ScreenInteractiveObjectsGroup>();
    // A swipe begun on a group scrolls the map like one begun beside it; the group's tap needs a release
    // within a few pixels of its press, so the two never both happen.
    object.AddComponent<ScrollerHorizontalSwipe>();
    group.activityData = data.activity;
    group.clickable = data.clickable;
    for (size_t i = 0; i < data.objects.size(); ++i) {
        const MainMapData::Object& o = data.objects[i];
        auto& child = object.CreateChild("Object" + std::to_string(i + 1));
        child.GetTransform().SetLocalPosition({o.x, o.y, 0.0f});
        child.GetTransform().SetLocalScale({o.scale, o.scale, 1.0f});
        auto& skeleton = child.AddComponent<engine::SkeletonAnimation>();
        skeleton.SetSortingLayer("Default");
        skeleton.SetSortingOrder(order);
        if (auto rig = rigs.Get(o.rig)) {
            skeleton.SetSkeletonData(rig);
            if (rig->FindAnimation(o.idle)) skeleton.SetAnimation(0, o.idle, true);
        }
        auto& interactive = child.AddComponent<ScreenInteractiveObject>();
        interactive.skeletonAnimation = &skeleton;
        interactive.activeAnimation = o.active;
        interactive.idleAnimation = o.idle;
        group.interactiveObjects.push_back(&interactive);
    }
    return group;
}

MenuScreen& AddScreenBehaviour(engine::GameObject& object, size_t index) {
    switch (index) {
        case 2:
            return BedtimeScreenContent::Build(object, BedtimeTale::Pig);
        case 5:
            return BedtimeScreenContent::Build(object, BedtimeTale::Hood);
        case 6:
            return SuggestionScreenContent::Build(object);
        default:
            return object.AddComponent<MenuScreen>();
    }
}

MenuScreen& AddScreen(engine::GameObject& parent, const MainMapData::Screen& data, size_t index, RigCache& rigs,
                      const engine::Sprite& darkOverlay, InteractiveObjectActionEventSender& sender) {
    auto& object = parent.CreateChild(MainMapScene::ScreenObjectName(data.name));
    MenuScreen& screen = AddScreenBehaviour(object, index);

    auto& picture = object.AddComponent<engine::SpriteRenderer>();
    picture.SetSortingLayer(engine::SortingLayers::Background);
    picture.SetSprite(LoadSprite(data.picture));
    screen.spriteRenderer = &picture;

    // Over the illustration and under the groups; only its alpha ever changes.
    auto& overlayObject = object.CreateChild("DarkOverlay");
    // A flat colour, so a small picture drawn large looks the same and keeps 8 MB of pixels out of memory.
    overlayObject.GetTransform().SetLocalScale({MainMapScene::OverlayScale, MainMapScene::OverlayScale, 1.0f});
    auto& overlay = overlayObject.AddComponent<engine::SpriteRenderer>();
    overlay.SetSortingLayer(engine::SortingLayers::Background);
    overlay.SetSortingOrder(10);
    overlay.SetSprite(darkOverlay);
    overlay.SetAlpha(0.0f);
    screen.darkBackground = &overlay;
    screen.isDarkScreen = data.dark;

    if (data.groups.empty()) return screen;
    auto& lifeCycle = object.AddComponent<InteractiveObjectsLifeCycle>();
    int order = 0;
    for (const MainMapData::Group& g : data.groups) {
        auto& group = AddGroup(object, g, order++, rigs);
        lifeCycle.interactiveObjects.push_back(&group);
        if (auto value = ParseEnum<InteractiveObjectActionEvent::Values>(g.event))
            sender.buttons.emplace_back(*value, &group);
    }
    if (!screen.interactiveObjects) screen.interactiveObjects = &lifeCycle;
    return screen;
}

ScrollerButton& AddArrow(engine::GameObject& canvas, const char* name, bool next, const engine::Sprite& sprite) {
    auto& object = canvas.CreateChild(name);
    object.GetTransform().SetLocalPosition({next ? ArrowX : -ArrowX, 0.0f, 0.0f});
    // The arrow's hit area; the picture is a child, so the previous arrow can be the mirrored next one while
    // the button's own scale stays free for the pulse and the view's shrinking.
    auto& area = object.AddComponent<engine::Image>();
    area.SetSize({ArrowSize, ArrowSize});
    area.SetColor(engine::Color{1.0f, 1.0f, 1.0f, 0.0f});
    auto& iconObject = object.CreateChild("Arrow");
    if (!next) iconObject.GetTransform().SetLocalScale({-1.0f, 1.0f, 1.0f});
    auto& icon = iconObject.AddComponent<engine::Image>(sprite);
    icon.SetSize({ArrowSize, ArrowSize});
    icon.SetRaycastTarget(false);
    auto& hide = object.AddComponent<HideWhenViewOpened>();
    auto& button = object.AddComponent<ScrollerButton>();
    button.isNextButton = next;
    button.hideButtonService = &hide;
    return button;
}

engine::GameObject& AddFrame(engine::Scene& scene) {
    auto& rig = scene.CreateObject("MainMenuCameraRig");
    auto& cameraObject = rig.CreateChild(MainMapScene::CameraName);
    cameraObject.SetTag("MainCamera");
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.SetOrthographicSize(ViewHeight / 2.0f);
    camera.SetBackgroundColor(engine::Color::FromBytes(120, 196, 98));
    // Off while a cartoon or a game is over the map; kept off the camera's own object.
    auto& disabler = rig.AddComponent<CameraAutoDisabler>();
    disabler.applicationState = ApplicationState::MainMenu;
    disabler.camera = &camera;
    // Not under the camera, which goes off while a cartoon is over the map: the cartoon's views open here.
    auto& anchor = rig.CreateChild("MapViewsAnchor");
    anchor.AddComponent<CameraFollower>().target = &cameraObject.GetTransform();
    ViewsAnchorSetter::AddTo(anchor, ApplicationState::MainMenu);

    auto& music = scene.CreateObject("BackgroundMusic").AddComponent<BackgroundMusic>();
    music.clip = AudioName::MenuBack;
    music.source = SoundSource::MainMenu;
    return cameraObject;
}

ScreensScroller& AddScroller(engine::Scene& scene, engine::GameObject& cameraObject) {
    auto& scroller = scene.CreateObject("ScreensScroller").AddComponent<ScreensScroller>();
    scroller.camera = cameraObject.GetComponent<engine::Camera>();
    return scroller;
}

}  // namespace

std::filesystem::path MainMapScene::DataFile() { return std::filesystem::path(BERRYLAND_CONTENT_DIR) / "MainMap.json"; }

void MainMapScene::Register(engine::SceneCatalog& catalog) {
    catalog.Register(SceneLoadService::SceneName(Scenes::MainMenu), Definition());
}

engine::SceneDefinition MainMapScene::Definition(std::filesystem::path dataFile) {
    engine::SceneDefinition definition;
    definition.build = [dataFile](engine::Scene& scene) {
        MainMapData data;
        try {
            data = MainMapData::LoadFile(dataFile);
        } catch (const std::exception& e) {
            engine::Log::Error("The main map cannot be built: {}", e.what());
            BuildEmpty(scene);
            return;
        }
        Build(scene, data);
    };
    definition.install = &MainMenuInstaller::InstallBindings;
    return definition;
}

void MainMapScene::BuildEmpty(engine::Scene& scene) {
    auto& cameraObject = AddFrame(scene);
    scene.CreateObject("InteractiveObjectActionEventSender").AddComponent<InteractiveObjectActionEventSender>();
    AddScroller(scene, cameraObject);
}

void MainMapScene::Build(engine::Scene& scene, const MainMapData& data) {
    // The seven full-screen pictures are decoded side by side on worker threads rather than one after
    // another here: the child waits for them between the tap that leaves the onboarding and the map.
    std::vector<std::string> pictures{DarkOverlayKey, ArrowKey};
    for (const MainMapData::Screen& s : data.screens)
        if (std::find(pictures.begin(), pictures.end(), s.picture) == pictures.end()) pictures.push_back(s.picture);
    auto& textures = engine::TextureCache::Current();
    engine::TexturePrefetch prefetch(textures.ContentRoot(), pictures);
    prefetch.HandTo(textures);

    engine::GameObject& cameraObject = AddFrame(scene);

    auto& canvas = cameraObject.CreateChild("MapCanvas");
    canvas.AddComponent<engine::Canvas>().SetSortingLayer("UI");
    engine::Sprite arrow = LoadSprite(ArrowKey);
    AddArrow(canvas, PreviousButtonName, false, arrow);
    AddArrow(canvas, NextButtonName, true, arrow);
    // Under every group (it draws nothing, so it ranks below what does) and moving with the camera.
    auto& swipeArea = cameraObject.CreateChild(SwipeAreaName);
    swipeArea.GetTransform().SetLocalPosition({0.0f, 0.0f, 5.0f});
    swipeArea.AddComponent<engine::BoxCollider2D>(engine::Vector2{ViewWidth, ViewHeight});
    swipeArea.AddComponent<ScrollerHorizontalSwipe>();

    auto& sender =
        scene.CreateObject("InteractiveObjectActionEventSender").AddComponent<InteractiveObjectActionEventSender>();
    // Off with the camera while a cartoon or a game is over the map, so a press meant for the scene above
    // never reaches a group below it.
    auto& screensRoot = scene.CreateObject("MapScreens");
    screensRoot.AddComponent<UIAutoDisabler>().applicationState = ApplicationState::MainMenu;
    RigCache rigs;
    engine::Sprite darkOverlay = LoadSprite(DarkOverlayKey);
    std::vector<MenuScreen*> screens;
    for (size_t i = 0; i < data.screens.size(); ++i)
        screens.push_back(&AddScreen(screensRoot, data.screens[i], i, rigs, darkOverlay, sender));

    // Made last, so every screen's components are awake before its set-up lays them out and switches all but
    // the first off.
    AddScroller(scene, cameraObject).screens = std::move(screens);
}

}  // namespace app
