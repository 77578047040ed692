#include "MiniGames/PollinationOfFlowers/PollinationOfFlowersScene.h"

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
#include "MiniGames/TriggerAnimator.h"
#include "Onboarding/Transition.h"
#include "Services/HelpHand/Minigames/HelpHandPollination.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace app {
namespace {

const std::string Art = "MiniGames/PollinationOfFlowers/";
const char* const Colours[3] = {"Red", "Yellow", "Violet"};
// Flower places on a glade, left to right.
constexpr engine::Vector3 FlowerPlaces[3] = {{-3.8f, -2.2f, 0.0f}, {0.4f, -1.2f, 0.0f}, {4.6f, -2.6f, 0.0f}};

engine::GameObject& Anchor(engine::GameObject& parent, const char* name, engine::Vector3 at) {
    auto& o = parent.CreateChild(name);
    o.GetTransform().SetPosition(at);
    return o;
}

}  // namespace

std::string PollinationOfFlowersScene::FlowerName(int glade, int index) {
    return "Flower" + std::to_string(glade) + "_" + std::to_string(index);
}

void PollinationOfFlowersScene::Build(engine::Scene& scene) {
    MiniGameSceneKit::AddCamera(scene);
    engine::GameObject& camera = scene.FindObjectOfType<engine::Camera>(true)->GetGameObject();

    auto& meadowObject = scene.CreateObject("Meadow");
    auto& meadow = meadowObject.AddComponent<Meadow>();
    for (int g = 0; g < GladeCount; ++g) {
        auto& gladeObject = meadowObject.CreateChild("Glade" + std::to_string(g));
        gladeObject.GetTransform().SetPosition({static_cast<float>(g) * GladeSpacing, 0.0f, 0.0f});
        auto& background = gladeObject.CreateChild("Background");
        background.GetTransform().SetLocalPosition({0.0f, 0.0f, 1.0f});
        MiniGameSceneKit::AddSprite(background, Art + "Glade", engine::SortingLayers::Background);
        auto& glade = gladeObject.AddComponent<Glade>();
        glade.startBeePositionOffset = {-6.5f, 2.6f, 0.0f};
        for (int i = 0; i < 3; ++i) {
            auto& flowerObject = gladeObject.CreateChild(FlowerName(g, i));
            flowerObject.GetTransform().SetLocalPosition(FlowerPlaces[i]);
            flowerObject.AddComponent<engine::BoxCollider2D>(engine::Vector2{1.8f, 2.4f});
            auto& flower = flowerObject.AddComponent<Flower>();
            // The game plays its own tap sound.
            flower.playAudio = false;
            std::string colour = Colours[(g + i) % 3];
            auto& closed = flowerObject.CreateChild("Closed");
            flower.closedIcon = &MiniGameSceneKit::AddSprite(closed, Art + "Closed" + colour, engine::SortingLayers::MiniGame);
            auto& opened = flowerObject.CreateChild("Opened");
            flower.openedIcon = &MiniGameSceneKit::AddSprite(opened, Art + "Opened" + colour, engine::SortingLayers::MiniGame, 1);
            flower.openedIcon->SetAlpha(0.0f);
            glade.flowers.push_back(&flower);
        }
        meadow.glades.push_back(&glade);
    }

    auto& beeObject = scene.CreateObject("Bee");
    auto& hive = Anchor(meadowObject, "Hive", {-6.5f, 2.6f, 0.0f});
    MiniGameSceneKit::AddSprite(hive, Art + "Hive", engine::SortingLayers::Default);
    beeObject.GetTransform().SetPosition({-6.5f, 2.6f, -0.5f});
    auto& bee = beeObject.AddComponent<Bee>();
    bee.startAnchor = &hive;
    auto& beeSprite = beeObject.CreateChild("BeeSprite");
    MiniGameSceneKit::AddSprite(beeSprite, Art + "Bee", engine::SortingLayers::MiniGame, 5);
    bee.animator = &beeSprite.AddComponent<TriggerAnimator>();

    auto& mover = scene.CreateObject("CameraMover").AddComponent<CameraMover>();
    mover.camera = &camera;
    mover.duration = 1.5f;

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
    learning.learningFlower = meadow.glades[0]->flowers[0];
    learning.usualFlower = meadow.glades[0]->flowers[1];
    learning.usualFlower->GetGameObject().SetActive(false);
    learning.blur = &blur;
    learning.helpHandAnchor = &Anchor(meadowObject, "TutorialHandAnchor", {0.0f, -4.6f, 0.0f});
    learning.moveDuration = 1.0f;

    auto& hint = scene.CreateObject("IdleHint").AddComponent<HelpHandPollination>();
    hint.handAnchor = &Anchor(camera, "HandAnchor", {0.0f, -4.6f, 0.0f});

    MiniGameSceneKit::AddCloseButton(scene);
    auto& transition = MiniGameSceneKit::AddCurtain(scene);
    transition.GetTransform().SetParent(&camera.GetTransform(), true);
}

engine::SceneDefinition PollinationOfFlowersScene::Definition() {
    engine::SceneDefinition definition;
    definition.build = &Build;
    definition.install = &PollinationOfFlowersInstaller::InstallBindings;
    return definition;
}

}  // namespace app
