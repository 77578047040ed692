/*
 * Builds the whole scene in code and hands it over as a pair of functions, one to build and one to
 * install. Build makes the camera and the meadow first, because the mover, overlay, tutorial, hint
 * and curtain all take pointers to them or hang beneath them. The components are wired to each
 * other by plain pointers here, and the installer afterwards requires the bee, meadow, mover,
 * tutorial and curtain that Build has placed.
 */
#include "MiniGames/PollinationOfFlowers/PollinationOfFlowersScene.h"

#include <exception>
#include <filesystem>
#include <string>

#include "MiniGames/Blur.h"
#include "MiniGames/MiniGameSceneKit.h"
#include "MiniGames/PollinationOfFlowers/Bee.h"
#include "MiniGames/PollinationOfFlowers/CameraMover.h"
#include "MiniGames/PollinationOfFlowers/Flower.h"
#include "MiniGames/PollinationOfFlowers/Glade.h"
#include "MiniGames/PollinationOfFlowers/Meadow.h"
#include "MiniGames/PollinationOfFlowers/PollinationOfFlowersInstaller.h"
#include "MiniGames/PollinationOfFlowers/PollinationOfFlowersLearning.h"
#include "Onboarding/Transition.h"
#include "MiniGames/PollinationOfFlowers/HelpHandPollination.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "BuildPaths.h"

namespace app {
namespace {

const std::string Art = "MiniGames/PollinationOfFlowers/";
const char* const Colours[3] = {"Red", "Yellow", "Violet"};
// Flower places on a glade, left to right.
constexpr engine::Vector3 FlowerPlaces[3] = {{-3.8f, -2.2f, 0.0f}, {0.4f, -1.2f, 0.0f}, {4.6f, -2.6f, 0.0f}};

// The bee's pictures: the wings join the body at their pictures' centres and flap about them.
struct BeePiece {
    // Serves both as the child object's name and as the end of its picture key: WingBack uses the
    // picture BeeWingBack under Art.
    const char* name;
    // Offset from the BeeSprite object, not a place in the scene.
    engine::Vector3 at;
    // Order within the MiniGame layer: the body at 5 lies between the wings at 4 and 6, and all
    // four pieces come above the opened flowers, which use 1.
    int order;
};
constexpr BeePiece BeePieces[4] = {{"WingBack", {-0.14f, 0.12f, 0.0f}, 4},
                                   {"Body", {0.0f, 0.0f, 0.0f}, 5},
                                   {"WingFront", {0.04f, 0.14f, 0.0f}, 6},
                                   {"Pollen", {0.0f, -0.6f, 0.0f}, 7}};

// The bee's pictures under one object whose animator plays the bee's states; without its animator file the
// bee still flies, just without the motion.
engine::Animator& AddBeeGraphic(engine::GameObject& bee) {
    // The pictures and the animator hang under a child, which leaves the bee's own transform to
    // its place in the scene.
    auto& graphic = bee.CreateChild("BeeSprite");
    for (const BeePiece& piece : BeePieces) {
        auto& o = graphic.CreateChild(piece.name);
        o.GetTransform().SetLocalPosition(piece.at);
        MiniGameSceneKit::AddSprite(o, Art + "Bee" + piece.name, engine::SortingLayers::MiniGame, piece.order);
    }
    auto& animator = graphic.AddComponent<engine::Animator>();
    std::filesystem::path file = std::filesystem::path(BERRYLAND_CONTENT_DIR) / "anims" / "bee.json";
    try {
        // If loading throws, the component stays in place without a controller, so the caller
        // still gets an animator to give the bee.
        animator.SetController(engine::AnimatorController::LoadFile(file));
    } catch (const std::exception& e) {
        engine::Log::Warning("The bee's animator {} cannot be used: {}", file.string(), e.what());
    }
    return animator;
}

// Sets the place in the scene, not an offset from the parent; the parent decides what the anchor
// moves with afterwards.
engine::GameObject& Anchor(engine::GameObject& parent, const char* name, engine::Vector3 at) {
    auto& o = parent.CreateChild(name);
    o.GetTransform().SetPosition(at);
    return o;
}

}  // namespace

// Both numbers start at 0, so the last flower of the last glade is Flower2_2.
std::string PollinationOfFlowersScene::FlowerName(int glade, int index) {
    return "Flower" + std::to_string(glade) + "_" + std::to_string(index);
}

void PollinationOfFlowersScene::Build(engine::Scene& scene) {
    MiniGameSceneKit::AddCamera(scene);
    // Relies on AddCamera having just run: the camera is looked up by type and used at once.
    engine::GameObject& camera = scene.FindObjectOfType<engine::Camera>(true)->GetGameObject();

    auto& meadowObject = scene.CreateObject("Meadow");
    auto& meadow = meadowObject.AddComponent<Meadow>();
    for (int g = 0; g < GladeCount; ++g) {
        auto& gladeObject = meadowObject.CreateChild("Glade" + std::to_string(g));
        // The glades stand at x = 0, 19.2 and 38.4.
        gladeObject.GetTransform().SetPosition({static_cast<float>(g) * GladeSpacing, 0.0f, 0.0f});
        auto& background = gladeObject.CreateChild("Background");
        background.GetTransform().SetLocalPosition({0.0f, 0.0f, 1.0f});
        MiniGameSceneKit::AddSprite(background, Art + "Glade", engine::SortingLayers::Background);
        auto& glade = gladeObject.AddComponent<Glade>();
        // Relative to the glade, so the bee starts at x = -6.5 on the first and at 19.2 - 6.5 =
        // 12.7 on the second. On the first glade this is the hive's own place.
        glade.startBeePositionOffset = {-6.5f, 2.6f, 0.0f};
        for (int i = 0; i < 3; ++i) {
            auto& flowerObject = gladeObject.CreateChild(FlowerName(g, i));
            flowerObject.GetTransform().SetLocalPosition(FlowerPlaces[i]);
            // The collider sits on the flower and not on a picture, so the tap area is the same
            // whether it is open or closed.
            flowerObject.AddComponent<engine::BoxCollider2D>(engine::Vector2{1.8f, 2.4f});
            auto& flower = flowerObject.AddComponent<Flower>();
            // The game plays its own tap sound.
            flower.playAudio = false;
            // The row shifts by one colour per glade: glade 0 runs Red, Yellow, Violet and glade 1
            // runs Yellow, Violet, Red.
            std::string colour = Colours[(g + i) % 3];
            auto& closed = flowerObject.CreateChild("Closed");
            flower.closedIcon = &MiniGameSceneKit::AddSprite(closed, Art + "Closed" + colour, engine::SortingLayers::MiniGame);
            auto& opened = flowerObject.CreateChild("Opened");
            // Lies on the same spot as the closed picture and starts fully transparent, so Fade
            // can bring it in while the other goes out.
            flower.openedIcon = &MiniGameSceneKit::AddSprite(opened, Art + "Opened" + colour, engine::SortingLayers::MiniGame, 1);
            flower.openedIcon->SetAlpha(0.0f);
            glade.flowers.push_back(&flower);
        }
        // The order of adding is the order of play: the life cycle takes the next index as the
        // next glade, and the hint searches in the same order.
        meadow.glades.push_back(&glade);
    }

    auto& beeObject = scene.CreateObject("Bee");
    auto& hive = Anchor(meadowObject, "Hive", {-6.5f, 2.6f, 0.0f});
    MiniGameSceneKit::AddSprite(hive, Art + "Hive", engine::SortingLayers::Default);
    // The hive's x and y, with only the depth changed.
    beeObject.GetTransform().SetPosition({-6.5f, 2.6f, -0.5f});
    auto& bee = beeObject.AddComponent<Bee>();
    bee.startAnchor = &hive;
    bee.animator = &AddBeeGraphic(beeObject);

    auto& mover = scene.CreateObject("CameraMover").AddComponent<CameraMover>();
    mover.camera = &camera;
    mover.duration = 1.5f;

    // A child of the camera, so the overlay stays over the view wherever the camera is. Scaled, it
    // measures 0.64 * 31 = 19.84 by 0.64 * 17.5 = 11.2 units, a little wider than the 19.2 between
    // glades.
    auto& blurObject = camera.CreateChild("Blur");
    blurObject.GetTransform().SetLocalPosition({0.0f, 0.0f, -1.0f});
    // The overlay picture is 0.64 units square; stretched past the screen's edges.
    blurObject.GetTransform().SetLocalScale({31.0f, 17.5f, 1.0f});
    auto& blurRenderer = MiniGameSceneKit::AddSprite(blurObject, "Blur/overlay", engine::SortingLayers::Default, 10);
    blurRenderer.SetAlpha(0.0f);
    auto& blur = blurObject.AddComponent<Blur>();
    blur.spriteRenderer = &blurRenderer;
    blurObject.SetActive(false);

    auto& learning = scene.CreateObject("PollinationOfFlowersLearning").AddComponent<PollinationOfFlowersLearning>();
    // Both tutorial flowers are also in the glade's own list, so the first glade is completed only
    // when the demonstration flower and the one switched on later are pollinated too.
    learning.learningFlower = meadow.glades[0]->flowers[0];
    learning.usualFlower = meadow.glades[0]->flowers[1];
    learning.usualFlower->GetGameObject().SetActive(false);
    learning.blur = &blur;
    learning.helpHandAnchor = &Anchor(meadowObject, "TutorialHandAnchor", {0.0f, -4.6f, 0.0f});
    learning.moveDuration = 1.0f;

    auto& hint = scene.CreateObject("IdleHint").AddComponent<HelpHandPollination>();
    // Under the camera, so the hand sets out from the same spot on the screen at every glade; the
    // tutorial's anchor belongs to the meadow and stays at the first one.
    hint.handAnchor = &Anchor(camera, "HandAnchor", {0.0f, -4.6f, 0.0f});

    MiniGameSceneKit::AddCloseButton(scene);
    auto& transition = MiniGameSceneKit::AddCurtain(scene);
    // Without the camera as parent the curtain would stay behind at the first glade when the game
    // ends on the last.
    transition.GetTransform().SetParent(&camera.GetTransform(), true);
}

engine::SceneDefinition PollinationOfFlowersScene::Definition() {
    engine::SceneDefinition definition;
    // The functions are stored and not called, so making a definition creates no objects.
    definition.build = &Build;
    definition.install = &PollinationOfFlowersInstaller::InstallBindings;
    return definition;
}

}  // namespace app
