#pragma once
#include <vector>

#include "MiniGames/FeedTheAnimals/FoodData.h"
#include "engine/di/Deps.h"

namespace app::feed_animals {

class FoodItem;
class FoodItemsContainer;
class FoodItemsFitter;

// The fridge: its items in order, made and released through the item container and laid into the slots.
class FridgeContainer {
public:
    using Inject = engine::Deps<FoodItemsContainer, FoodItemsFitter>;

    FridgeContainer(FoodItemsContainer& container, FoodItemsFitter& fitter) : container_(container), fitter_(fitter) {}

    int Count() const { return static_cast<int>(active_.size()); }
    int NonEdibleCount() const;
    std::vector<FoodItem*> GetAllItems() const { return active_; }
    std::vector<const FoodData*> GetCurrentData() const;

    void Init(const std::vector<const FoodData*>& dataList);
    void RefillOne(const FoodData& data);
    // Destroys the item; one not in the fridge is left alone.
    void Remove(FoodItem& item);
    void Clear();

private:
    FoodItemsContainer& container_;
    FoodItemsFitter& fitter_;
    std::vector<FoodItem*> active_;
};

}  // namespace app::feed_animals
