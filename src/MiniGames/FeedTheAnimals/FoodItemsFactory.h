#pragma once
#include <cstdint>

#include "MiniGames/FeedTheAnimals/FoodConfig.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace app::feed_animals {

class FoodItem;

// Makes fridge items from the food list's template at the scene root, at the resting scale, each with its
// own id, and announces each.
class FoodItemsFactory : public engine::Component {
public:
    void Setup(FoodConfig::ItemTemplate itemTemplate) { template_ = std::move(itemTemplate); }
    // Throws std::logic_error before Setup.
    FoodItem& Create(const FoodData& data);

    engine::Event<FoodItem&> OnCreate;

private:
    FoodConfig::ItemTemplate template_;
    std::uint64_t made_ = 0;
};

}  // namespace app::feed_animals
