/*
 * Seats items in the fridge's slots by making each the child of a slot's object. Occupancy is kept
 * nowhere else: a slot is free when no other active item has it as parent.
 */
#include "MiniGames/FeedTheAnimals/FoodItemsFitter.h"

#include <algorithm>

#include "MiniGames/FeedTheAnimals/FoodItem.h"
#include "engine/scene/Transform.h"

namespace app::feed_animals {

void FoodItemsFitter::Place(FoodItem& item, engine::GameObject& point) {
    auto& t = item.GetTransform();
    t.SetParent(&point.GetTransform(), false);
    t.SetLocalPosition({0.0f, 0.0f, 0.0f});
    t.SetLocalScale({FoodItem::RestScale, FoodItem::RestScale, FoodItem::RestScale});
    // The start position is local to the slot, which is the space FoodItemMover::MoveToStart moves
    // in.
    item.SetStartPosition(t.LocalPosition());
}

void FoodItemsFitter::FitItems(const std::vector<FoodItem*>& items) {
    size_t n = std::min(items.size(), points.size());
    for (size_t i = 0; i < n; ++i) Place(*items[i], *points[i]);
}

void FoodItemsFitter::FitItem(FoodItem& item, const std::vector<FoodItem*>& active) {
    for (auto* point : points) {
        bool taken = std::any_of(active.begin(), active.end(), [&](const FoodItem* other) {
            // The item being placed may already be in the active list, so it must not count as its
            // own neighbour.
            return other != &item && other->GetTransform().Parent() == &point->GetTransform();
        });
        if (!taken) {
            Place(item, *point);
            return;
        }
    }
}

}  // namespace app::feed_animals
