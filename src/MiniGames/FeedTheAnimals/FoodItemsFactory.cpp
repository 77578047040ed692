/*
 * Makes a food item from the template, which has to be set before the first call.
 */
#include "MiniGames/FeedTheAnimals/FoodItemsFactory.h"

#include <stdexcept>

#include "MiniGames/FeedTheAnimals/FoodItem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace app::feed_animals {

FoodItem& FoodItemsFactory::Create(const FoodData& data) {
    if (!template_) throw std::logic_error("FoodItemsFactory has no item template");
    FoodItem& item = template_(GetGameObject().GetScene());
    // The counter is raised before use, so ids start at 1 and never repeat within one factory.
    item.SetId(++made_);
    item.GetTransform().SetLocalScale({FoodItem::RestScale, FoodItem::RestScale, FoodItem::RestScale});
    item.Setup(data);
    // Raised last, so that listeners get an item with its id, scale and data in place.
    OnCreate.Raise(item);
    return item;
}

}  // namespace app::feed_animals
