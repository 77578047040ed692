/*
 * Keeps the list of live items in step with the objects: an item enters it as the factory makes it
 * and leaves it just before its object is destroyed.
 */
#include "MiniGames/FeedTheAnimals/FoodItemsContainer.h"

#include <algorithm>

#include "MiniGames/FeedTheAnimals/FoodItem.h"
#include "engine/scene/GameObject.h"

namespace app::feed_animals {

FoodItem& FoodItemsContainer::Create(const FoodData& data) {
    FoodItem& item = factory_->Create(data);
    active_.push_back(&item);
    return item;
}

void FoodItemsContainer::Release(FoodItem& item) {
    active_.erase(std::remove(active_.begin(), active_.end(), &item), active_.end());
    item.KillTween();
    item.GetGameObject().Destroy();
}

}  // namespace app::feed_animals
