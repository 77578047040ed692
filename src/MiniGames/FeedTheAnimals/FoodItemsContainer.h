/*
 * Declares the owner of the live food items, which makes them through a factory it is given and
 * does not own.
 */
#pragma once
#include <vector>

#include "MiniGames/FeedTheAnimals/FoodItemsFactory.h"
#include "engine/di/Deps.h"
#include "engine/scene/Component.h"

namespace app::feed_animals {

// The items made and not released yet; releasing one destroys it.
class FoodItemsContainer : public engine::Component {
public:
    using ConstructInject = engine::Deps<FoodItemsFactory>;

    void Construct(FoodItemsFactory& factory) { factory_ = &factory; }
    // Dereferences the pointer unchecked, so Construct has to run first.
    FoodItemsFactory& Factory() const { return *factory_; }

    FoodItem& Create(const FoodData& data);
    void Release(FoodItem& item);
    // This is the live list, not a copy; Create and Release change it, so do not call them while
    // iterating over it.
    const std::vector<FoodItem*>& Active() const { return active_; }

private:
    FoodItemsFactory* factory_ = nullptr;
    std::vector<FoodItem*> active_;
};

}  // namespace app::feed_animals
