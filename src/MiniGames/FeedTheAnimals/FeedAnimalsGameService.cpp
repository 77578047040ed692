/*
 * Chooses the foods of a feeding game by filtering two fixed lists, edible and non-edible, against
 * the foods already eaten and those the caller passes in. Requests are drawn first, because the
 * fridge and refill methods take them as arguments. The choosing methods change nothing here;
 * MarkAsUsed alone moves the game towards its end.
 */
#include "MiniGames/FeedTheAnimals/FeedAnimalsGameService.h"

#include <algorithm>
#include <utility>

namespace app::feed_animals {
namespace {

bool Contains(const FeedAnimalsGameService::Foods& list, const FoodData* data) {
    return std::find(list.begin(), list.end(), data) != list.end();
}

}  // namespace

// The lists keep addresses of the config's own entries, so the config must outlive this service
// and its entries must not move.
FeedAnimalsGameService::FeedAnimalsGameService(FoodConfig& foodConfig, IRandomGenerator& random) : random_(random) {
    for (const FoodData& data : foodConfig.Items()) (data.IsEdible ? allEdible_ : allNonEdible_).push_back(&data);
}

void FeedAnimalsGameService::MarkAsUsed(const FoodData* data) {
    // This keeps usedEdible_ a subset of allEdible_ without duplicates, which is why
    // IsGameFinished can simply compare sizes.
    if (data && data->IsEdible && Contains(allEdible_, data) && !Contains(usedEdible_, data)) usedEdible_.push_back(data);
}

const FoodData* FeedAnimalsGameService::RandomOf(const Foods& list) const {
    if (list.empty()) return nullptr;
    // The upper bound has to be exclusive: three entries give an index from 0 to 2. An empty list
    // returns above without using up a draw.
    return list[static_cast<size_t>(random_.Range(0, static_cast<int>(list.size())))];
}

// Gives each entry a random key and sorts by it: A, B, C with keys 0.7, 0.2, 0.5 come out as B, C,
// A. Equal keys keep their list order, so a replay gives the same result.
FeedAnimalsGameService::Foods FeedAnimalsGameService::ShuffledByKeys(const Foods& list) const {
    std::vector<std::pair<float, const FoodData*>> keyed;
    for (const FoodData* data : list) keyed.emplace_back(random_.Value(), data);
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    Foods out;
    for (const auto& [key, data] : keyed) out.push_back(data);
    return out;
}

const FoodData* FeedAnimalsGameService::GetNextRequest(const Foods& exclude) const { return GetRandomFood(exclude); }

const FoodData* FeedAnimalsGameService::GetRandomFood(const Foods& exclude) const {
    Foods candidates;
    for (const FoodData* data : allEdible_) {
        if (!Contains(usedEdible_, data) && !Contains(exclude, data)) candidates.push_back(data);
    }
    return RandomOf(candidates);
}

FeedAnimalsGameService::Foods FeedAnimalsGameService::GenerateInitialFridge(const FoodData* bearRequest,
                                                                            const FoodData* squirrelRequest) const {
    Foods result;
    if (bearRequest) result.push_back(bearRequest);
    // Animals asking for the same entry share one slot, and the loop below fills the one left
    // over.
    if (squirrelRequest && !Contains(result, squirrelRequest)) result.push_back(squirrelRequest);
    if (!allNonEdible_.empty()) {
        Foods candidates;
        for (const FoodData* data : allNonEdible_) {
            if (!Contains(result, data)) candidates.push_back(data);
        }
        // Draws one key per candidate although only the first is kept; a single draw instead would
        // shift every later result of a seeded game.
        Foods ordered = ShuffledByKeys(candidates);
        if (!ordered.empty()) result.push_back(ordered.front());
    }
    // Two different requests and a non-edible entry leave one pass. Passing the result as the
    // exclusion prevents repeats, and running out of uneaten foods leaves fewer than four.
    while (result.size() < FridgeSize) {
        const FoodData* food = GetRandomFood(result);
        if (!food) break;
        result.push_back(food);
    }
    return ShuffledByKeys(result);
}

const FoodData* FeedAnimalsGameService::GenerateRefill(const Foods& currentFridgeData, const FoodData* bearRequest,
                                                       const FoodData* squirrelRequest,
                                                       int currentNonEdibleCount) const {
    Foods missing;
    if (bearRequest && !Contains(currentFridgeData, bearRequest)) missing.push_back(bearRequest);
    if (squirrelRequest && !Contains(currentFridgeData, squirrelRequest)) missing.push_back(squirrelRequest);
    if (!missing.empty()) return RandomOf(missing);

    // The random value comes last, so it is drawn only when the other conditions hold; reordering
    // them would change replays.
    if ((bearRequest || squirrelRequest) && currentNonEdibleCount == 0 && !allNonEdible_.empty() &&
        random_.Value() < 0.5f) {
        Foods candidates;
        for (const FoodData* data : allNonEdible_) {
            if (!Contains(currentFridgeData, data)) candidates.push_back(data);
        }
        if (!candidates.empty()) return RandomOf(candidates);
    }

    auto asked = [&](const FoodData* data) { return data == bearRequest || data == squirrelRequest; };
    Foods fresh;
    Foods any;
    for (const FoodData* data : allEdible_) {
        if (Contains(currentFridgeData, data) || asked(data)) continue;
        any.push_back(data);
        if (!Contains(usedEdible_, data)) fresh.push_back(data);
    }
    // Eaten foods return only when no fresh one is left. They keep the fridge filled, but eating
    // them again adds no progress.
    if (!fresh.empty()) return RandomOf(fresh);
    if (!any.empty()) return RandomOf(any);
    return nullptr;
}

}  // namespace app::feed_animals
