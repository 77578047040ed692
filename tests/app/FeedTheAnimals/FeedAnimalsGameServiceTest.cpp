#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "MiniGames/FeedTheAnimals/FeedAnimalsGameService.h"
#include "Services/ActivitySelecting/SeededRandomGenerator.h"

using namespace app;
using namespace app::feed_animals;

namespace {

constexpr int FloatTop = (1 << 24) + 1;

// Plays the given integers (a float is scripted as its share of FloatTop), then the bottom of each range,
// so unscripted picks take the first candidate and unscripted shuffle keys keep the order. Records every
// draw's range.
struct ScriptedRandom final : IRandomGenerator {
    std::deque<int> script;
    std::vector<std::pair<int, int>> draws;
    using IRandomGenerator::Range;
    int Range(int minInclusive, int maxExclusive) override {
        draws.emplace_back(minInclusive, maxExclusive);
        if (script.empty()) return minInclusive;
        int v = script.front();
        script.pop_front();
        return std::clamp(v, minInclusive, maxExclusive - 1);
    }
    static int Float(double v) { return static_cast<int>(v * (FloatTop - 1)); }
};

FoodData Food(FoodType type, bool edible) { return {type, edible, std::string(ToString(type)), ""}; }

// Six foods A-F (Pizza .. Cherry) and two things X, Y (Book, Hat).
struct RulesFixture {
    FoodConfig config{{Food(FoodType::Pizza, true), Food(FoodType::Toast, true), Food(FoodType::Donut, true),
                       Food(FoodType::Apple, true), Food(FoodType::Cookie, true), Food(FoodType::Cherry, true),
                       Food(FoodType::Book, false), Food(FoodType::Hat, false)}};
    ScriptedRandom random;
    FeedAnimalsGameService rules{config, random};
    const FoodData* A = &config.Items()[0];
    const FoodData* B = &config.Items()[1];
    const FoodData* C = &config.Items()[2];
    const FoodData* D = &config.Items()[3];
    const FoodData* E = &config.Items()[4];
    const FoodData* F = &config.Items()[5];
    const FoodData* X = &config.Items()[6];
    const FoodData* Y = &config.Items()[7];
};

}  // namespace

// Requests come from the foods not eaten and not excluded, told apart by identity; MarkAsUsed counts each
// food once and things never, and the game is over once every food has been eaten.
TEST(FeedAnimalsGameService, RequestsAndTheEndOfTheGame) {
    FoodConfig twins{{Food(FoodType::Apple, true), Food(FoodType::Apple, true), Food(FoodType::Hat, false)}};
    ScriptedRandom random;
    FeedAnimalsGameService rules(twins, random);
    const FoodData* first = &twins.Items()[0];
    const FoodData* second = &twins.Items()[1];
    EXPECT_EQ(rules.GetNextRequest({first}), second) << "an entry of the same type is another entry";
    EXPECT_EQ(rules.GetNextRequest({first, second}), nullptr);
    rules.MarkAsUsed(&twins.Items()[2]);
    rules.MarkAsUsed(first);
    rules.MarkAsUsed(first);
    EXPECT_EQ(rules.UsedEdible().size(), 1u);
    EXPECT_FALSE(rules.IsGameFinished());
    EXPECT_EQ(rules.GetNextRequest({}), second);
    rules.MarkAsUsed(second);
    EXPECT_TRUE(rules.IsGameFinished());
    EXPECT_EQ(rules.GetNextRequest({}), nullptr);
    EXPECT_EQ(rules.GetRandomFood({}), nullptr);
}

// The first fridge: both requests, one random thing, a further food, in an order drawn last; the draws come
// in the fixed order (one key per thing, one pick of the food, one key per entry).
TEST(FeedAnimalsGameService, TheFirstFridgeAndTheOrderOfItsDraws) {
    RulesFixture f;
    // Keys for X and Y put Y first; the food pick takes the third of C-F (E); the last keys reverse the list.
    f.random.script = {ScriptedRandom::Float(0.9), ScriptedRandom::Float(0.1), 2, ScriptedRandom::Float(0.8),
                       ScriptedRandom::Float(0.6), ScriptedRandom::Float(0.4), ScriptedRandom::Float(0.2)};
    auto fridge = f.rules.GenerateInitialFridge(f.A, f.B);
    EXPECT_EQ(fridge, (FeedAnimalsGameService::Foods{f.E, f.Y, f.B, f.A}));
    std::vector<std::pair<int, int>> expected{{0, FloatTop}, {0, FloatTop}, {0, 4}, {0, FloatTop},
                                              {0, FloatTop}, {0, FloatTop}, {0, FloatTop}};
    EXPECT_EQ(f.random.draws, expected);

    FoodConfig small{{Food(FoodType::Pizza, true), Food(FoodType::Toast, true), Food(FoodType::Hat, false)}};
    FeedAnimalsGameService fewFoods(small, f.random);
    EXPECT_EQ(fewFoods.GenerateInitialFridge(&small.Items()[0], &small.Items()[1]).size(), 3u);
    FoodConfig onlyFoods{{Food(FoodType::Pizza, true), Food(FoodType::Toast, true), Food(FoodType::Donut, true),
                          Food(FoodType::Apple, true), Food(FoodType::Cookie, true)}};
    FeedAnimalsGameService noThings(onlyFoods, f.random);
    auto foods = noThings.GenerateInitialFridge(&onlyFoods.Items()[0], nullptr);
    EXPECT_EQ(foods.size(), 4u);
    EXPECT_TRUE(std::all_of(foods.begin(), foods.end(), [](const FoodData* d) { return d->IsEdible; }));
}

// Each refill rule, the first that yields winning, with the draws it makes.
TEST(FeedAnimalsGameService, RefillRulesInTheirOrder) {
    struct Case {
        const char* name;
        std::vector<char> fridge;  // letters of the fixture's entries
        bool bothRequests;
        bool anyRequest;
        int nonEdibleCount;
        std::vector<char> used;
        std::deque<int> script;
        char expected;  // '-' for none
        size_t draws;
    };
    const Case cases[] = {
        {"a missing request comes first", {'A', 'X'}, true, true, 1, {}, {}, 'B', 1},
        {"both missing: a random one of them", {'C'}, true, true, 0, {}, {1}, 'B', 1},
        {"a thing when none is in the fridge and the chance says so", {'A', 'B'}, true, true, 0, {},
         {ScriptedRandom::Float(0.3), 1}, 'Y', 2},
        {"no thing when the chance says no", {'A', 'B'}, true, true, 0, {}, {ScriptedRandom::Float(0.7)}, 'C', 2},
        {"no chance drawn with a thing in the fridge", {'A', 'B', 'X'}, true, true, 1, {}, {}, 'C', 1},
        {"every thing already in the fridge: a fresh food", {'A', 'B'}, true, true, 0, {},
         {ScriptedRandom::Float(0.3)}, 'C', 2},
        {"no request: no thing", {'D'}, false, false, 0, {}, {}, 'A', 1},
        {"no fresh food left: an eaten one as filler", {'A', 'B', 'E', 'F'}, true, true, 1, {'C', 'D'}, {1}, 'D', 1},
        {"nothing left at all", {'A', 'B', 'C', 'D', 'E', 'F'}, true, true, 1, {}, {}, '-', 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RulesFixture f;
        auto entry = [&](char letter) -> const FoodData* {
            const FoodData* all[] = {f.A, f.B, f.C, f.D, f.E, f.F, f.X, f.Y};
            return all[letter >= 'X' ? 6 + (letter - 'X') : letter - 'A'];
        };
        FeedAnimalsGameService::Foods fridge;
        for (char l : c.fridge) fridge.push_back(entry(l));
        // "every thing already in the fridge": X and Y are in, but the count says none is (rule 2 still runs).
        if (std::string(c.name).rfind("every thing", 0) == 0) fridge = {f.A, f.B, f.X, f.Y};
        for (char l : c.used) f.rules.MarkAsUsed(entry(l));
        f.random.script = c.script;
        const FoodData* bear = c.anyRequest ? f.A : nullptr;
        const FoodData* squirrel = c.bothRequests ? f.B : nullptr;
        const FoodData* got = f.rules.GenerateRefill(fridge, bear, squirrel, c.nonEdibleCount);
        EXPECT_EQ(got, c.expected == '-' ? nullptr : entry(c.expected));
        EXPECT_EQ(f.random.draws.size(), c.draws);
    }
}

// Whole games over seeded draws: each food is asked for and eaten exactly once, the two animals never ask
// for one entry at once, the fridge never holds more than four items nor more than one thing, and the game
// ends.
TEST(FeedAnimalsGameService, SeededGamesEatEveryFoodOnce) {
    for (uint32_t seed = 1; seed <= 25; ++seed) {
        SCOPED_TRACE(seed);
        RulesFixture f;
        SeededRandomGenerator random(seed);
        FeedAnimalsGameService rules(f.config, random);
        const FoodData* requests[2] = {rules.GetNextRequest({}), nullptr};
        requests[1] = rules.GetNextRequest({requests[0]});
        auto fridge = rules.GenerateInitialFridge(requests[0], requests[1]);
        std::multiset<const FoodData*> eaten;
        auto things = [&] { return std::count_if(fridge.begin(), fridge.end(), [](auto* d) { return !d->IsEdible; }); };
        for (int step = 0; step < 50 && !rules.IsGameFinished(); ++step) {
            ASSERT_TRUE(requests[0] || requests[1]);
            ASSERT_NE(requests[0], requests[1]);
            int who = requests[0] ? 0 : 1;
            auto it = std::find(fridge.begin(), fridge.end(), requests[who]);
            ASSERT_NE(it, fridge.end()) << "a request is always in the fridge";
            fridge.erase(it);
            eaten.insert(requests[who]);
            rules.MarkAsUsed(requests[who]);
            FeedAnimalsGameService::Foods exclude;
            if (requests[1 - who]) exclude.push_back(requests[1 - who]);
            requests[who] = rules.GetNextRequest(exclude);
            while (fridge.size() <= 3) {
                auto* data = rules.GenerateRefill(fridge, requests[0], requests[1], static_cast<int>(things()));
                if (!data) break;
                fridge.push_back(data);
            }
            ASSERT_LE(things(), 1);
        }
        EXPECT_TRUE(rules.IsGameFinished());
        EXPECT_EQ(eaten.size(), 6u);
        for (auto* food : eaten) EXPECT_EQ(eaten.count(food), 1u);
    }
}
