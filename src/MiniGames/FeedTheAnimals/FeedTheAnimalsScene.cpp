#include "MiniGames/FeedTheAnimals/FeedTheAnimalsScene.h"

#include <exception>
#include <filesystem>
#include <string>

#include "MiniGames/Blur.h"
#include "MiniGames/FeedTheAnimals/Animal.h"
#include "MiniGames/FeedTheAnimals/AnimalsContainer.h"
#include "MiniGames/FeedTheAnimals/FeedAnimalsInstaller.h"
#include "MiniGames/FeedTheAnimals/FeedAnimalsLearning.h"
#include "MiniGames/FeedTheAnimals/FoodItem.h"
#include "MiniGames/FeedTheAnimals/FridgeContainer.h"
#include "MiniGames/IHelpHand.h"
#include "Services/Audio/AudioService.h"
#include "MiniGames/FeedTheAnimals/FoodItemMover.h"
#include "MiniGames/FeedTheAnimals/FoodItemsContainer.h"
#include "MiniGames/FeedTheAnimals/FoodItemsFactory.h"
#include "MiniGames/FeedTheAnimals/FoodItemsFitter.h"
#include "MiniGames/MiniGameSceneKit.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "BuildPaths.h"

namespace app::feed_animals {
namespace {

const std::string Art = "MiniGames/FeedTheAnimals/";
// Drawing orders on the MiniGame layer: the tutorial's overlay under the animals and the fridge's items.
constexpr int BlurOrder = 0;
constexpr int AnimalOrder = 1;
constexpr int CloudOrder = 1;
constexpr int RequestOrder = 2;

struct AnimalLayout {
    AnimalType type;
    const char* name;
    const char* rig;
    engine::Vector3 position;
    engine::Vector2 dropArea;
    engine::Vector3 mouth;
    engine::Vector3 cloud;
};

Animal& AddAnimal(engine::Scene& scene, engine::GameObject& parent, const AnimalLayout& layout) {
    auto& object = parent.CreateChild(layout.name);
    object.GetTransform().SetPosition(layout.position);
    auto& rigObject = object.CreateChild("Rig");
    auto& skeleton = rigObject.AddComponent<engine::SkeletonAnimation>();
    skeleton.SetSortingLayer("MiniGame");
    skeleton.SetSortingOrder(AnimalOrder);
    auto rig = std::filesystem::path(BERRYLAND_CONTENT_DIR) / "anims" / (std::string(layout.rig) + ".json");
    try {
        skeleton.SetSkeletonData(engine::SkeletonData::LoadFile(rig));
        skeleton.SetAnimation(0, "Idle", true);
    } catch (const std::exception& e) {
        engine::Log::Warning("The {} rig {} cannot be read: {}", layout.name, rig.string(), e.what());
    }
    auto& trigger = object.AddComponent<engine::BoxCollider2D>(layout.dropArea);
    trigger.SetTrigger(true);
    auto& mouth = object.CreateChild("ItemAnchor");
    mouth.GetTransform().SetLocalPosition(layout.mouth);

    auto& cloudObject = object.CreateChild("Cloud");
    cloudObject.GetTransform().SetLocalPosition(layout.cloud);
    auto& cloud = MiniGameSceneKit::AddSprite(cloudObject, Art + "Cloud", engine::SortingLayers::MiniGame, CloudOrder);
    cloud.SetAlpha(0.0f);
    auto& requestObject = cloudObject.CreateChild("Request");
    requestObject.GetTransform().SetLocalPosition({0.0f, 0.1f, 0.0f});
    requestObject.GetTransform().SetLocalScale({0.8f, 0.8f, 1.0f});
    auto& request = requestObject.AddComponent<engine::SpriteRenderer>();
    request.SetSortingLayer(engine::SortingLayers::MiniGame);
    request.SetSortingOrder(RequestOrder);
    request.SetAlpha(0.0f);

    auto& animal = object.AddComponent<Animal>();
    animal.type = layout.type;
    animal.itemAnchor = &mouth;
    animal.trigger = &trigger;
    animal.cloud = &cloud;
    animal.requestSpriteRenderer = &request;
    animal.skeletonAnimation = &skeleton;
    (void)scene;
    return animal;
}

}  // namespace

void FeedTheAnimalsScene::Build(engine::Scene& scene) {
    MiniGameSceneKit::AddCamera(scene);

    auto& background = scene.CreateObject("Background");
    background.GetTransform().SetPosition({0.0f, 0.0f, 1.0f});
    MiniGameSceneKit::AddSprite(background, Art + "Background", engine::SortingLayers::Background);

    auto& fridge = scene.CreateObject("Fridge");
    fridge.GetTransform().SetPosition(FridgePosition);
    MiniGameSceneKit::AddSprite(fridge, Art + "Fridge", engine::SortingLayers::Default);
    auto& fitter = scene.CreateObject("FoodItemsFitter").AddComponent<FoodItemsFitter>();
    const engine::Vector3 slots[4] = {{-1.05f, 1.45f, 0.0f}, {1.05f, 1.45f, 0.0f}, {-1.05f, -1.55f, 0.0f},
                                      {1.05f, -1.55f, 0.0f}};
    for (int i = 0; i < 4; ++i) {
        auto& slot = fridge.CreateChild("FridgeSlot" + std::to_string(i));
        slot.GetTransform().SetLocalPosition(slots[i]);
        fitter.points.push_back(&slot);
    }

    auto& animalsObject = scene.CreateObject("AnimalsContainer");
    auto& animals = animalsObject.AddComponent<AnimalsContainer>();
    animals.bear = &AddAnimal(scene, animalsObject,
                              {AnimalType::Bear, "Bear", "feed_bear", BearPosition, {4.2f, 5.0f}, {0.0f, 1.0f, 0.0f},
                               {2.4f, 4.3f, 0.0f}});
    animals.squirrel = &AddAnimal(scene, animalsObject,
                                  {AnimalType::Squirrel, "Squirrel", "feed_squirrel", SquirrelPosition,
                                   {3.4f, 4.2f}, {-0.2f, 0.8f, 0.0f}, {-0.3f, 4.3f, 0.0f}});

    auto& itemsObject = scene.CreateObject("FoodItems");
    itemsObject.AddComponent<FoodItemsFactory>();
    itemsObject.AddComponent<FoodItemsContainer>();
    scene.CreateObject("FoodItemMover").AddComponent<FoodItemMover>();

    auto& blurObject = scene.CreateObject("Blur");
    blurObject.GetTransform().SetPosition({0.0f, 0.0f, -1.0f});
    // The overlay picture is 0.64 units square; stretched past the screen's edges.
    blurObject.GetTransform().SetLocalScale({31.0f, 17.5f, 1.0f});
    auto& blurRenderer =
        MiniGameSceneKit::AddSprite(blurObject, "Blur/overlay", engine::SortingLayers::MiniGame, BlurOrder);
    blurRenderer.SetAlpha(0.0f);
    auto& blur = blurObject.AddComponent<Blur>();
    blur.spriteRenderer = &blurRenderer;
    blurObject.SetActive(false);

    auto& learning = scene.CreateObject("FeedAnimalsLearning").AddComponent<FeedAnimalsLearning>();
    learning.blur = &blur;

    MiniGameSceneKit::AddCloseButton(scene);
    MiniGameSceneKit::AddCurtain(scene);
}

FoodItem& FeedTheAnimalsScene::BuildFoodItem(engine::Scene& scene, int number) {
    auto& object = scene.CreateObject("Food" + std::to_string(number));
    auto& renderer = object.AddComponent<engine::SpriteRenderer>();
    renderer.SetSortingLayer(engine::SortingLayers::MiniGame);
    renderer.SetSortingOrder(FoodItem::RestSortingOrder);
    object.AddComponent<engine::BoxCollider2D>(engine::Vector2{1.7f, 1.7f});
    auto& item = object.AddComponent<FoodItem>();
    item.spriteRenderer = &renderer;
    return item;
}

engine::SceneDefinition FeedTheAnimalsScene::Definition() {
    engine::SceneDefinition definition;
    definition.build = &Build;
    definition.install = &FeedAnimalsInstaller::InstallBindings;
    return definition;
}

}  // namespace app::feed_animals
