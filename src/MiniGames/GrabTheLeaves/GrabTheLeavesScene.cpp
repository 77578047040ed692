/*
 * Registers the leaf templates and builds the pond's objects in code, then offers both the build
 * and the installer's bindings as a scene definition. Build puts the factory and the mover on one
 * object, and gives them lanes, template keys and the down line. The fish, the bar, the tutorial
 * and the hint follow, each handed the anchors or icons it works with. Template keys join the
 * registration to the factory, so both are derived from LeafKinds.
 */
#include "MiniGames/GrabTheLeaves/GrabTheLeavesScene.h"

#include "MiniGames/Blur.h"
#include "MiniGames/Fishing/HelpHandAnchor.h"
#include "MiniGames/GrabTheLeaves/Fish.h"
#include "MiniGames/GrabTheLeaves/GrabTheLeavesInstaller.h"
#include "MiniGames/GrabTheLeaves/GrabTheLeavesLearning.h"
#include "MiniGames/GrabTheLeaves/HelpHandGrab.h"
#include "MiniGames/GrabTheLeaves/Leaf.h"
#include "MiniGames/GrabTheLeaves/LeavesFactory.h"
#include "MiniGames/GrabTheLeaves/LeavesMover.h"
#include "MiniGames/GrabTheLeaves/LeavesProgressBar.h"
#include "MiniGames/MiniGameSceneKit.h"
#include "UI/Effects/ProgressBarIcon.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TemplateCatalog.h"
#include "engine/scene/Transform.h"

namespace app::grab_the_leaves {
namespace {

const std::string Art = "MiniGames/GrabTheLeaves/";
// The lanes are 3.8 apart and symmetric about the middle. The array is sized by LaneCount, so a
// larger count without new values would put the extra lanes at x 0.
constexpr float LaneX[GrabTheLeavesScene::LaneCount] = {-5.7f, -1.9f, 1.9f, 5.7f};

// Places the new object by SetPosition, so the coordinates are the scene's and do not depend on
// where the parent stands.
engine::GameObject& Anchor(engine::GameObject& parent, const std::string& name, engine::Vector3 at) {
    auto& o = parent.CreateChild(name);
    o.GetTransform().SetPosition(at);
    return o;
}

}  // namespace

// Each kind names both a template key and a picture: "Oak" gives "GrabTheLeaves/LeafOak" and the
// sprite "LeafOak". A new kind therefore needs a picture of that name.
const std::vector<std::string>& GrabTheLeavesScene::LeafKinds() {
    static const std::vector<std::string> kinds = {"Maple", "Oak", "Birch"};
    return kinds;
}

void GrabTheLeavesScene::RegisterTemplates() {
    auto& catalog = engine::TemplateCatalog::Current();
    for (const auto& kind : LeafKinds()) {
        std::string picture = Art + "Leaf" + kind;
        // The catalog keeps this function and calls it later, so the picture's name is captured by
        // value; the loop's string is gone by then.
        catalog.Register("GrabTheLeaves/Leaf" + kind,
                         [picture](engine::Scene& scene, engine::Transform* parent) -> engine::GameObject& {
                             auto& object = scene.CreateObject("Leaf", parent);
                             MiniGameSceneKit::AddSprite(object, picture, engine::SortingLayers::MiniGame);
                             // The collider is what gives the leaf an area to be pressed, a circle
                             // of radius 0.85 around its centre.
                             object.AddComponent<engine::CircleCollider2D>(0.85f);
                             object.AddComponent<Leaf>();
                             return object;
                         });
    }
}

void GrabTheLeavesScene::Build(engine::Scene& scene) {
    // Comes first, so that the keys given to the factory below are already in the catalog.
    RegisterTemplates();
    MiniGameSceneKit::AddCamera(scene);
    engine::GameObject& camera = scene.FindObjectOfType<engine::Camera>(true)->GetGameObject();

    auto& gameplay = scene.CreateObject("Gameplay");
    auto& background = gameplay.CreateChild("Background");
    background.GetTransform().SetLocalPosition({0.0f, 0.0f, 2.0f});
    MiniGameSceneKit::AddSprite(background, Art + "Background", engine::SortingLayers::Background);

    auto& leaves = gameplay.CreateChild("Leaves");
    auto& factory = leaves.AddComponent<LeavesFactory>();
    for (int i = 0; i < LaneCount; ++i) {
        // A lane starts as its anchor at height 3.2 with the second field left empty.
        factory.movingLines.push_back({&Anchor(gameplay, "Lane" + std::to_string(i), {LaneX[i], 3.2f, 0.0f}), {}});
    }
    // These strings must match the registered keys exactly. An empty list here would make the life
    // cycle close the game.
    for (const auto& kind : LeafKinds()) factory.leafTemplateKeys.push_back("GrabTheLeaves/Leaf" + kind);
    auto& mover = leaves.AddComponent<LeavesMover>();
    // Lies 7.3 units below the lane anchors, at -4.1 against 3.2.
    mover.downLine = &Anchor(gameplay, "DownLine", {0.0f, -4.1f, 0.0f});
    // Has to stay above the mover's random offset, or the life cycle refuses to start the game.
    mover.speed = 1.6f;

    auto& fishObject = gameplay.CreateChild("SwimmingFish");
    MiniGameSceneKit::AddSprite(fishObject, Art + "Fish", engine::SortingLayers::Default, 1);
    auto& fish = fishObject.AddComponent<Fish>();
    fish.speed = 2.0f;
    // The upper anchors lie at -2.7 and the lower ones at -4.8, so a leg between them is at least
    // 2.1 units long and never hits the fish's case of coinciding points.
    for (float x : {-8.0f, -1.5f, 6.5f}) fish.upAnchors.push_back(&Anchor(gameplay, "FishUp", {x, -2.7f, 0.5f}));
    for (float x : {-6.5f, 1.5f, 8.0f}) fish.downAnchors.push_back(&Anchor(gameplay, "FishDown", {x, -4.8f, 0.5f}));
    // Gives the fish a place under water until its first leg sets a start of its own.
    fishObject.GetTransform().SetPosition(fish.downAnchors[0]->GetTransform().Position());

    // Hung on the camera, so the bar's position is relative to the view.
    auto& barCanvas = camera.CreateChild("LeavesBar");
    barCanvas.AddComponent<engine::Canvas>().SetSortingLayer("UI");
    barCanvas.GetTransform().SetLocalPosition({0.0f, 4.5f, 0.0f});
    auto& bar = barCanvas.AddComponent<LeavesProgressBar>();
    bar.movingDuration = 1.0f;
    auto& plate = barCanvas.CreateChild("Plate");
    plate.AddComponent<engine::Image>(MiniGameSceneKit::LoadSprite(Art + "BarPlate")).SetSize({9.2f, 1.5f});
    engine::Sprite empty = MiniGameSceneKit::LoadSprite(Art + "IconEmpty");
    engine::Sprite full = MiniGameSceneKit::LoadSprite(Art + "IconFull");
    for (int i = 0; i < IconCount; ++i) {
        auto& iconObject = barCanvas.CreateChild("LeafIcon" + std::to_string(i));
        // Six icons run from x -3.75 to -3.75 + 1.5 * 5 = 3.75, centred on the bar. With a width
        // of 1.2 the outer edges reach 4.35, inside the plate's half width of 4.6. Another
        // IconCount needs a new first position to stay centred.
        iconObject.GetTransform().SetLocalPosition({-3.75f + 1.5f * static_cast<float>(i), 0.0f, -0.1f});
        auto& image = iconObject.AddComponent<engine::Image>(empty);
        image.SetSize({1.2f, 1.2f});
        auto& icon = iconObject.AddComponent<ProgressBarIcon>();
        icon.emptyIcon = empty;
        icon.fillIcon = full;
        icon.image = &image;
        // Added from left to right, so the order of the list is the order on the screen.
        bar.icons.push_back(&icon);
    }

    auto& blur = MiniGameSceneKit::AddBlur(camera);

    // One object serves both users: the tutorial takes the component added to it, the hint takes
    // the object itself. Its depth of -2 also decides how deep the tutorial puts its leaf.
    auto& handAnchorObject = Anchor(gameplay, "HelpHandAnchor", {0.0f, -4.6f, -2.0f});
    auto& learning = scene.CreateObject("GrabTheLeavesLearning").AddComponent<GrabTheLeavesLearning>();
    learning.helpHandAnchor = &handAnchorObject.AddComponent<fishing::HelpHandAnchor>();
    learning.blur = &blur;

    auto& hint = scene.CreateObject("IdleHint").AddComponent<HelpHandGrab>();
    hint.handAnchor = &handAnchorObject;

    MiniGameSceneKit::AddCloseButton(scene);
    // The installer requires the curtain's Transition, so the scene cannot be bound without this.
    MiniGameSceneKit::AddCurtain(scene);
}

engine::SceneDefinition GrabTheLeavesScene::Definition() {
    engine::SceneDefinition definition;
    // Both steps are only stored here as function pointers. The installer looks up what Build
    // creates, so it depends on the build having run.
    definition.build = &Build;
    definition.install = &GrabTheLeavesInstaller::InstallBindings;
    return definition;
}

}  // namespace app::grab_the_leaves
