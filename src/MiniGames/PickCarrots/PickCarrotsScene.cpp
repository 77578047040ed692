/*
 * Builds the carrot-picking scene in code and gives the engine two function pointers, one that
 * creates the objects and one that installs the bindings. Build works from top to bottom because
 * later parts keep pointers to earlier ones: the tutorial needs its carrot, the carrot manager
 * needs the last regular carrot, and the onboarding disabler needs the hint object. AddCarrot
 * makes the regular carrots and the tutorial's carrot alike, so both have the same picture,
 * collider, body and hole. Only the regular ones are listed in the items container.
 */
#include "MiniGames/PickCarrots/PickCarrotsScene.h"

#include <string>

#include "MiniGames/MiniGameSceneKit.h"
#include "MiniGames/PickCarrots/Carrot.h"
#include "MiniGames/PickCarrots/CarrotBody.h"
#include "MiniGames/PickCarrots/CarrotsProgressBar.h"
#include "MiniGames/PickCarrots/LearningCarrotManager.h"
#include "MiniGames/PickCarrots/OnboardingUIDisabler.h"
#include "MiniGames/PickCarrots/PickCarrotsInstaller.h"
#include "MiniGames/PickCarrots/Pomsy.h"
#include "MiniGames/PickingBase/ItemsContainer.h"
#include "MiniGames/PickingBase/PickLearning.h"
#include "MiniGames/PickingBase/PickingSceneParts.h"
#include "Services/Audio/BackgroundMusic.h"
#include "MiniGames/PickCarrots/HelpHandCarrots.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SortingLayers.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace app {
namespace {

// Ends with a slash because picture names are appended directly: Art + "Hole" gives
// "MiniGames/PickCarrots/Hole".
const std::string Art = "MiniGames/PickCarrots/";
// Shared by the bucket's placement and each carrot's floor height, so moving the bucket moves the
// floor with it.
constexpr engine::Vector3 BucketAt{6.2f, -3.3f, 0.0f};

// The carrot keeps raw pointers to its renderer, hole and body, all of which sit on its own object
// or on a child of it.
Carrot& AddCarrot(engine::GameObject& parent, const std::string& name, engine::Vector3 at,
                  const engine::Sprite& full) {
    auto& object = parent.CreateChild(name);
    object.GetTransform().SetPosition(at);
    auto& hole = object.CreateChild("Hole");
    // Local to the carrot, so the hole follows wherever the carrot is placed: 0.45 below its
    // centre and slightly apart in depth.
    hole.GetTransform().SetLocalPosition({0.0f, -0.45f, 0.1f});
    MiniGameSceneKit::AddSprite(hole, Art + "Hole", engine::SortingLayers::Default, 1);
    // Hidden at the start; the carrot receives the pointer below so that it can reach the inactive
    // object.
    hole.SetActive(false);
    auto& renderer = MiniGameSceneKit::AddSprite(object, Art + "CarrotTop", engine::SortingLayers::MiniGame, 2);
    object.AddComponent<engine::BoxCollider2D>(engine::Vector2{0.9f, 1.1f});
    auto& body = object.AddComponent<CarrotBody>();
    // The floor is 0.2 below the bucket's centre: -3.3 - 0.2 = -3.5.
    body.floorY = BucketAt.y - 0.2f;
    auto& carrot = object.AddComponent<Carrot>();
    carrot.spriteRenderer = &renderer;
    carrot.hole = &hole;
    carrot.fullCarrotSprite = full;
    carrot.rigidbody = &body;
    return carrot;
}

}  // namespace

// Nothing is built here; the definition only carries the two functions for whoever loads the
// scene.
engine::SceneDefinition PickCarrotsScene::Definition() {
    engine::SceneDefinition definition;
    definition.build = &PickCarrotsScene::Build;
    definition.install = &PickCarrotsInstaller::InstallBindings;
    return definition;
}

void PickCarrotsScene::Build(engine::Scene& scene) {
    MiniGameSceneKit::AddCamera(scene);

    auto& background = scene.CreateObject("Background");
    background.GetTransform().SetPosition({0.0f, 0.0f, 1.0f});
    MiniGameSceneKit::AddSprite(background, Art + "Background", engine::SortingLayers::Background);

    auto parts = PickingSceneParts::AddBucket(scene, Art, BucketAt);
    parts.object->CreateChild("BucketProgressBar").AddComponent<CarrotsProgressBar>();

    auto& pomsyObject = scene.CreateObject("Pomsy");
    pomsyObject.GetTransform().SetPosition({7.6f, 1.9f, 0.0f});
    MiniGameSceneKit::AddSprite(pomsyObject, "Characters/Pomsy", engine::SortingLayers::Default);
    auto& pomsy = pomsyObject.AddComponent<Pomsy>();
    pomsy.animator = &pomsyObject.AddComponent<TriggerAnimator>();

    // Loaded once and handed to each carrot. If loading throws, the sprite stays
    // default-constructed and the scene is still built, with a warning in the log.
    engine::Sprite full;
    try {
        full = engine::Sprite::Load(Art + "Carrot");
    } catch (const std::exception& e) {
        engine::Log::Warning("No picture {}Carrot: {}", Art, e.what());
    }
    auto& container = PickingSceneParts::AddContainer(scene);
    auto& field = container.GetGameObject();
    for (int i = 0; i < CarrotCount; ++i) {
        // Columns are 1.25 apart and odd carrots stand 0.5 lower, giving a zigzag: carrot 0 is at
        // (-8.4, 0.1), carrot 1 at (-7.15, -0.4) and carrot 9 at (2.85, -0.4).
        engine::Vector3 at{-8.4f + 1.25f * static_cast<float>(i), 0.1f - 0.5f * static_cast<float>(i % 2), 0.0f};
        container.items.push_back(&AddCarrot(field, "Carrot (" + std::to_string(i) + ")", at, full));
    }
    // The tutorial's carrot stands where the last regular one does and is not one of the game's items.
    engine::Vector3 last = container.items.back()->GetTransform().Position();
    auto& learningCarrot = AddCarrot(scene.CreateObject("LearningCarrots"), "LearningCarrot", last, full);
    auto& manager = scene.CreateObject("LearningCarrotManager").AddComponent<LearningCarrotManager>();
    // The cast holds because each item in this container was made by AddCarrot; adding another
    // kind of item at the end would break it. The loop must have run first, since back() needs a
    // non-empty list.
    manager.carrot = static_cast<Carrot*>(container.items.back());
    manager.learningCarrot = &learningCarrot;

    auto& blur = PickingSceneParts::AddBlur(scene);
    auto& learning = PickingSceneParts::AddLearning(scene, blur, {0.0f, -2.0f, 0.0f});
    learning.item = &learningCarrot;
    learning.miniGame = MiniGameNames::PickCarrots;

    auto& music = scene.CreateObject("BackgroundMusic").AddComponent<BackgroundMusic>();
    music.clip = AudioName::Soundback_Sound_loops;
    music.source = SoundSource::MiniGame;
    // The onboarding's game has no music, so playback is left to the life cycle instead of
    // beginning with the scene.
    music.playOnStart = false;

    auto& hintObject = scene.CreateObject("IdleHint");
    auto& hint = hintObject.AddComponent<HelpHandCarrots>();
    hint.handAnchor = &PickingSceneParts::Anchor(scene, "HandAnchor", {0.0f, -2.0f, 0.0f});

    // The onboarding's game shows no idle hint: its tutorial has just shown the move.
    auto& disabler = scene.CreateObject("OnboardingUIDisabler").AddComponent<OnboardingUIDisabler>();
    disabler.disablingObjects = {&hintObject};

    MiniGameSceneKit::AddCloseButton(scene);
    MiniGameSceneKit::AddCurtain(scene);
}

}  // namespace app
