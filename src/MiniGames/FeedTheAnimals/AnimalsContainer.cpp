/*
 * Passes requests, the opening fade and the drop test on to the bear and the squirrel.
 */
#include "MiniGames/FeedTheAnimals/AnimalsContainer.h"

#include "MiniGames/FeedTheAnimals/Animal.h"
#include "engine/tasks/WhenAll.h"

namespace app::feed_animals {

void AnimalsContainer::SetRequests(const FoodData* bearRequest, const FoodData* squirrelRequest) {
    // A null request leaves that animal's earlier one in place.
    if (bearRequest) bear->SetRequest(*bearRequest);
    if (squirrelRequest) squirrel->SetRequest(*squirrelRequest);
}

engine::Task<> AnimalsContainer::Setup() {
    // Both tasks are made before the wait, so the fades overlap and take 0.4 seconds, not 0.8.
    auto bearSetup = bear->Setup();
    auto squirrelSetup = squirrel->Setup();
    co_await engine::WhenAll(std::move(bearSetup), std::move(squirrelSetup));
}

Animal* AnimalsContainer::GetAnimalUnderItem(const FoodItem& item) const {
    if (bear && bear->IsInside(item)) return bear;
    if (squirrel && squirrel->IsInside(item)) return squirrel;
    return nullptr;
}

}  // namespace app::feed_animals
