#pragma once
#include <vector>

#include "MiniGames/FeedTheAnimals/FoodConfig.h"
#include "Services/ActivitySelecting/IRandomGenerator.h"
#include "engine/di/Deps.h"

namespace app::feed_animals {

// The feeding game's rules: what the animals ask for, what the first fridge holds and what each refill
// brings, and the foods eaten so far, which end the game once every edible entry has been eaten. Entries
// are the food list's own (compared by identity); "none" is null. Every draw goes through the shared
// generator, in a fixed order per call, so a seed or a script replays a game.
class FeedAnimalsGameService {
public:
    using Inject = engine::Deps<FoodConfig, IRandomGenerator>;
    using Foods = std::vector<const FoodData*>;
    static constexpr size_t FridgeSize = 4;

    FeedAnimalsGameService(FoodConfig& foodConfig, IRandomGenerator& random);

    bool IsGameFinished() const { return usedEdible_.size() >= allEdible_.size(); }
    // Only an edible entry not eaten yet counts.
    void MarkAsUsed(const FoodData* data);
    const Foods& UsedEdible() const { return usedEdible_; }

    // A random edible entry neither eaten nor excluded, or none.
    const FoodData* GetNextRequest(const Foods& exclude) const;
    const FoodData* GetRandomFood(const Foods& exclude) const;
    // Both requests, one random non-edible entry, foods not eaten yet up to four entries, in random order.
    Foods GenerateInitialFridge(const FoodData* bearRequest, const FoodData* squirrelRequest) const;
    // One item for the fridge, the first rule that yields one: a missing request; a non-edible entry (with
    // a request set, none in the fridge, and an even chance); a food neither eaten nor in the fridge nor
    // asked for; any food not in the fridge nor asked for; else none.
    const FoodData* GenerateRefill(const Foods& currentFridgeData, const FoodData* bearRequest,
                                   const FoodData* squirrelRequest, int currentNonEdibleCount) const;

private:
    const FoodData* RandomOf(const Foods& list) const;
    Foods ShuffledByKeys(const Foods& list) const;

    IRandomGenerator& random_;
    Foods allEdible_;
    Foods allNonEdible_;
    Foods usedEdible_;
};

}  // namespace app::feed_animals
