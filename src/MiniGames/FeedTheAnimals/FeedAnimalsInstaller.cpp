/*
 * Fills the container for the feeding scene in two stages. Components that already exist in the
 * scene, and the food list read from disk, are bound as instances; the fridge, the rules and the
 * life cycle are then bound by type, for the container to build from what it holds.
 */
#include "MiniGames/FeedTheAnimals/FeedAnimalsInstaller.h"

#include <filesystem>
#include <memory>

#include "MiniGames/FeedTheAnimals/AnimalsContainer.h"
#include "MiniGames/FeedTheAnimals/FeedAnimalsGameService.h"
#include "MiniGames/FeedTheAnimals/FeedAnimalsLearning.h"
#include "MiniGames/FeedTheAnimals/FeedAnimalsMiniGameLifeCycle.h"
#include "MiniGames/FeedTheAnimals/FeedTheAnimalsScene.h"
#include "MiniGames/FeedTheAnimals/FoodConfig.h"
#include "MiniGames/FeedTheAnimals/FoodItemMover.h"
#include "MiniGames/FeedTheAnimals/FoodItemsContainer.h"
#include "MiniGames/FeedTheAnimals/FoodItemsFactory.h"
#include "MiniGames/FeedTheAnimals/FoodItemsFitter.h"
#include "MiniGames/FeedTheAnimals/FridgeContainer.h"
#include "MiniGames/IHelpHand.h"
#include "MiniGames/MiniGameSceneKit.h"
#include "MiniGames/FeedTheAnimals/FoodItem.h"
#include "Onboarding/Transition.h"
#include "BuildPaths.h"

namespace app::feed_animals {

void FeedAnimalsInstaller::InstallBindings(engine::Scene& scene, engine::DiContainer& container) {
    container.BindInstance(MiniGameSceneKit::Required<Transition>(scene, "Transition"));
    container.BindInstance(MiniGameSceneKit::Required<AnimalsContainer>(scene, "AnimalsContainer"));
    container.BindInstance(MiniGameSceneKit::Required<FoodItemsFactory>(scene, "FoodItemsFactory"));
    container.BindInstance(MiniGameSceneKit::Required<FoodItemsContainer>(scene, "FoodItemsContainer"));
    container.BindInstance(MiniGameSceneKit::Required<FoodItemsFitter>(scene, "FoodItemsFitter"));
    container.BindInstance(MiniGameSceneKit::Required<FoodItemMover>(scene, "FoodItemMover"));
    // The counter is shared because the template outlives this call and may be copied: all copies
    // go on from the same number, so items are built with 0, 1, 2 and so on.
    auto made = std::make_shared<int>(0);
    FoodConfig::ItemTemplate itemTemplate = [made](engine::Scene& s) -> FoodItem& {
        return FeedTheAnimalsScene::BuildFoodItem(s, (*made)++);
    };
    // The file is read during installation, so a food list that cannot be loaded stops the set-up
    // here, before the rules that depend on it are bound.
    container.BindInstance(std::make_shared<FoodConfig>(
        FoodConfig::LoadFile(std::filesystem::path(BERRYLAND_CONTENT_DIR) / "FoodConfig.json"), std::move(itemTemplate)));
    container.BindInstance(MiniGameSceneKit::Required<FeedAnimalsLearning>(scene, "FeedAnimalsLearning"));
    container.BindSingle<FridgeContainer>();
    // Its constructor takes the FoodConfig bound above and an IRandomGenerator, which is not bound
    // here, so the container must be able to supply one.
    container.BindSingle<FeedAnimalsGameService>();
    container.BindInterfacesAndSelf<FeedAnimalsMiniGameLifeCycle>();
}

}  // namespace app::feed_animals
