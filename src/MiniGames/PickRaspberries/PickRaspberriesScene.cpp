/*
 * Builds the raspberry scene in code: scenery, the bucket with its pile, the berries, the ladybug,
 * the tutorial and the idle hint. Definition passes Build and the installer to the engine as
 * function pointers. Build fills the lists that the game reads later, namely the stage pictures,
 * the berries, and the pile's levels and renderers. Their order matters, because stages and levels
 * are looked up by index, and the tutorial takes its berry from the finished list.
 */
#include "MiniGames/PickRaspberries/PickRaspberriesScene.h"

#include <string>

#include "MiniGames/MiniGameSceneKit.h"
#include "MiniGames/PickRaspberries/Bear.h"
#include "MiniGames/PickRaspberries/Ladybug.h"
#include "MiniGames/PickRaspberries/PickRaspberriesInstaller.h"
#include "MiniGames/PickRaspberries/RaspberriesProgressBar.h"
#include "MiniGames/PickingBase/ItemsContainer.h"
#include "MiniGames/PickingBase/PickLearning.h"
#include "MiniGames/PickingBase/PickedItem.h"
#include "MiniGames/PickingBase/PickingSceneParts.h"
#include "MiniGames/PickRaspberries/HelpHandRaspberries.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SortingLayers.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace app {
namespace {

const std::string Art = "MiniGames/PickRaspberries/";

// Turns a failed load into a warning and an empty sprite, so one missing picture does not stop the
// scene from being built.
engine::Sprite LoadOrNone(const std::string& key) {
    try {
        return engine::Sprite::Load(key);
    } catch (const std::exception& e) {
        engine::Log::Warning("No picture {}: {}", key, e.what());
        return {};
    }
}

}  // namespace

engine::SceneDefinition PickRaspberriesScene::Definition() {
    engine::SceneDefinition definition;
    definition.build = &PickRaspberriesScene::Build;
    definition.install = &PickRaspberriesInstaller::InstallBindings;
    return definition;
}

void PickRaspberriesScene::Build(engine::Scene& scene) {
    MiniGameSceneKit::AddCamera(scene);

    auto& background = scene.CreateObject("Background");
    background.GetTransform().SetPosition({0.0f, 0.0f, 1.0f});
    MiniGameSceneKit::AddSprite(background, Art + "Background", engine::SortingLayers::Background);
    auto& bush = scene.CreateObject("Bush");
    bush.GetTransform().SetPosition({-3.0f, 0.9f, 0.0f});
    MiniGameSceneKit::AddSprite(bush, Art + "Bush", engine::SortingLayers::Default);
    auto& bear = scene.CreateObject("Bear");
    bear.GetTransform().SetPosition({7.8f, 0.6f, 0.0f});
    MiniGameSceneKit::AddSprite(bear, Art + "Bear", engine::SortingLayers::Default);
    bear.AddComponent<Bear>();

    // The pile sits in front of the bucket and rises out of it level by level.
    auto parts = PickingSceneParts::AddBucket(scene, Art, {4.6f, -3.2f, 0.0f});
    // The bar is a child of the bucket and the pile a child of the bar, so the pile's heights are
    // relative to the bucket and stay right if it is moved.
    auto& bar = parts.object->CreateChild("BucketProgressBar").AddComponent<RaspberriesProgressBar>();
    auto& pile = bar.GetGameObject().CreateChild("Raspberries");
    bar.raspberries = &pile;
    // Heights by level, lowest first: index 0 is the empty bucket and index 2 the fullest. They
    // must be set before front() is read for the pile's starting height.
    bar.raspberriesPosition = {-0.9f, -0.5f, -0.1f};
    pile.GetTransform().SetLocalPosition({0.0f, bar.raspberriesPosition.front(), 0.0f});
    for (int i = 0; i < 5; ++i) {
        auto& piece = pile.CreateChild("PileBerry");
        // Five pieces 0.4 apart, from -0.8 to 0.8, with the odd ones raised by 0.15 to give an
        // uneven top.
        piece.GetTransform().SetLocalPosition({-0.8f + 0.4f * static_cast<float>(i), (i % 2) * 0.15f, 0.0f});
        // The bar keeps the renderers so that it can give the whole pile the next stage's picture.
        bar.raspberriesSprites.push_back(
            &MiniGameSceneKit::AddSprite(piece, Art + "Berry", engine::SortingLayers::MiniGame, 1));
    }

    auto& container = PickingSceneParts::AddContainer(scene);
    // One entry per stage, in stage order, with index 0 matching the picture the berries start
    // with. A failed load still adds an entry, so the later stages keep their indexes.
    for (const char* stage : {"Berry", "BerryGolden", "BerryBlack"}) container.sprites.push_back(LoadOrNone(Art + stage));
    for (int i = 0; i < 10; ++i) {
        auto& object = container.GetGameObject().CreateChild("Raspberry (" + std::to_string(i) + ")");
        // Two rows of five: i % 5 picks the column and i < 5 the upper row. Berry 7 is in column 2
        // of the lower row, at (-5.4 + 2.4, 0.5) = (-3.0, 0.5).
        object.GetTransform().SetPosition(
            {-5.4f + 1.2f * static_cast<float>(i % 5), i < 5 ? 2.0f : 0.5f, 0.0f});
        auto& renderer = MiniGameSceneKit::AddSprite(object, Art + "Berry", engine::SortingLayers::MiniGame, 2);
        // Slightly smaller than the 1.2 column spacing, so the colliders of neighbouring berries
        // do not overlap.
        object.AddComponent<engine::BoxCollider2D>(engine::Vector2{0.9f, 0.9f});
        auto& item = object.AddComponent<PickedItem>();
        item.spriteRenderer = &renderer;
        container.items.push_back(&item);
    }

    auto& ladybugObject = scene.CreateObject("Ladybug");
    // The same place as the LadybugStart anchor, so the first walk covers the whole way; change
    // the two together.
    ladybugObject.GetTransform().SetPosition({-8.0f, -4.4f, 0.0f});
    MiniGameSceneKit::AddSprite(ladybugObject, Art + "Ladybug", engine::SortingLayers::MiniGame, 3);
    ladybugObject.AddComponent<engine::BoxCollider2D>(engine::Vector2{1.2f, 0.9f});
    auto& ladybug = ladybugObject.AddComponent<Ladybug>();
    ladybug.startPoint = &PickingSceneParts::Anchor(scene, "LadybugStart", {-8.0f, -4.4f, 0.0f});
    ladybug.endPoint = &PickingSceneParts::Anchor(scene, "LadybugEnd", {0.5f, -4.4f, 0.0f});

    auto& blur = PickingSceneParts::AddBlur(scene);
    auto& learning = PickingSceneParts::AddLearning(scene, blur, {0.0f, -2.0f, 0.0f});
    // The tutorial uses a regular berry from the container, not a separate one as in the carrot
    // scene, so the list must already be filled here.
    learning.item = container.items.front();
    learning.miniGame = MiniGameNames::PickRaspberries;

    auto& hint = scene.CreateObject("IdleHint").AddComponent<HelpHandRaspberries>();
    hint.handAnchor = &PickingSceneParts::Anchor(scene, "HandAnchor", {0.0f, -2.0f, 0.0f});

    MiniGameSceneKit::AddCloseButton(scene);
    MiniGameSceneKit::AddCurtain(scene);
}

}  // namespace app
