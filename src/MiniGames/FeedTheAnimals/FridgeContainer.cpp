/*
 * Keeps the fridge's own ordered list of items and leaves making, destroying and placing them to
 * its two helpers. Init replaces the whole content, while RefillOne and Remove change one item at
 * a time.
 */
#include "MiniGames/FeedTheAnimals/FridgeContainer.h"

#include <algorithm>

#include "MiniGames/FeedTheAnimals/FoodItem.h"
#include "MiniGames/FeedTheAnimals/FoodItemsContainer.h"
#include "MiniGames/FeedTheAnimals/FoodItemsFitter.h"

namespace app::feed_animals {

int FridgeContainer::NonEdibleCount() const {
    return static_cast<int>(
        std::count_if(active_.begin(), active_.end(), [](const FoodItem* i) { return i->Data() && !i->Data()->IsEdible; }));
}

std::vector<const FoodData*> FridgeContainer::GetCurrentData() const {
    std::vector<const FoodData*> out;
    for (const FoodItem* item : active_) out.push_back(item->Data());
    return out;
}

void FridgeContainer::Init(const std::vector<const FoodData*>& dataList) {
    Clear();
    for (const FoodData* data : dataList) {
        // A null entry takes no slot: with A, null, B, item B lands in slot 1.
        if (data) active_.push_back(&container_.Create(*data));
    }
    fitter_.FitItems(active_);
}

void FridgeContainer::RefillOne(const FoodData& data) {
    FoodItem& item = container_.Create(data);
    active_.push_back(&item);
    fitter_.FitItem(item, active_);
}

void FridgeContainer::Remove(FoodItem& item) {
    auto it = std::find(active_.begin(), active_.end(), &item);
    // Without this check an item from elsewhere would be destroyed by the release below.
    if (it == active_.end()) return;
    active_.erase(it);
    container_.Release(item);
}

void FridgeContainer::Clear() {
    // Release edits the container's list, not this one, so the loop stays valid; the pointers
    // dangle until the clear that follows.
    for (FoodItem* item : active_) container_.Release(*item);
    active_.clear();
}

}  // namespace app::feed_animals
