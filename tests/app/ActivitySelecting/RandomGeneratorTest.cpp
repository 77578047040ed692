/*
 * Tests random numbers from two sides. Scripted integer draws show how the interface turns them
 * into floats at the very ends of a range, and the seeded generator shows the spread of integers,
 * the handling of empty input and repeatable runs. The last test takes the generator from the
 * container, as the project does.
 */
#include <gtest/gtest.h>

#include <deque>
#include <stdexcept>
#include <vector>

#include "Services/ActivitySelecting/ActivitySelectingInstaller.h"
#include "Services/ActivitySelecting/IRandomGenerator.h"
#include "Services/ActivitySelecting/SeededRandomGenerator.h"
#include "engine/di/DiContainer.h"
#include "engine/testing/TestHost.h"

using namespace app;

namespace {

// Hands out the integer draws it is given, after checking them against the asked range.
struct ScriptedRandom final : IRandomGenerator {
    std::deque<int> draws;
    // The last range asked for, from which a test learns the highest possible draw.
    int lastMin = 0, lastMax = 0;
    using IRandomGenerator::Range;
    // Overriding this overload hides the float one of the base, so the using line above brings it
    // back.
    int Range(int minInclusive, int maxExclusive) override {
        lastMin = minInclusive;
        lastMax = maxExclusive;
        // A draw has to be scripted before each call, as front() on an empty deque is undefined.
        int v = draws.front();
        draws.pop_front();
        EXPECT_GE(v, minInclusive);
        EXPECT_LT(v, maxExclusive);
        return v;
    }
};

}  // namespace

TEST(RandomGenerator, FloatRangesIncludeBothEndsFromTheExtremeDraws) {
    ScriptedRandom scripted;
    scripted.draws = {0};
    EXPECT_EQ(scripted.Value(), 0.0f);
    const int top = scripted.lastMax - 1;  // the highest draw Value() can get
    // A draw of top / 2 is about half the range, so -2 + 5 * 0.5 = 0.5; the tolerance covers the
    // integer division and float rounding.
    scripted.draws = {top, 0, top, top / 2};
    EXPECT_EQ(scripted.Value(), 1.0f);
    EXPECT_EQ(scripted.Range(-2.0f, 3.0f), -2.0f);
    EXPECT_EQ(scripted.Range(-2.0f, 3.0f), 3.0f);
    EXPECT_NEAR(scripted.Range(-2.0f, 3.0f), 0.5f, 1e-5f);
}

TEST(RandomGenerator, IntegerRangesAndItemsExcludeTheTopAndFailOnEmptyLists) {
    SeededRandomGenerator random(5);
    const std::vector<char> items{'a', 'b', 'c'};
    std::vector<int> counts(3);
    for (int i = 0; i < 3000; ++i) {
        int v = random.Range(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3);
        ++counts[static_cast<size_t>(v)];
        char item = random.Item(items);
        ASSERT_TRUE(item >= 'a' && item <= 'c');
    }
    // 3000 draws over three values average 1000 each, so 850 leaves room for chance but catches a
    // skewed generator.
    for (int c : counts) EXPECT_GT(c, 850) << "roughly uniform";
    EXPECT_EQ(random.Range(7, 7), 7) << "an empty range is no crash";
    EXPECT_THROW(random.Item(std::vector<int>{}), std::invalid_argument);
}

TEST(RandomGenerator, TheProjectGeneratorCanBeReseededForRepeatableRuns) {
    engine::TestHost host;
    engine::DiContainer container;
    InstallActivitySelectingServices(container, MiniGameOrderConfig{});
    auto& seeded = container.Resolve<SeededRandomGenerator>();
    auto& random = container.Resolve<IRandomGenerator>();
    // Compared through the base type, so that both pointers name the same subobject.
    ASSERT_EQ(static_cast<IRandomGenerator*>(&seeded), &random) << "one generator for the whole project";
    auto draws = [&] {
        std::vector<float> out;
        for (int i = 0; i < 20; ++i) out.push_back(random.Range(0.0f, 10.0f));
        return out;
    };
    seeded.Seed(9);
    std::vector<float> first = draws();
    // Starting again from the same seed has to give exactly the same 20 floats.
    seeded.Seed(9);
    EXPECT_EQ(draws(), first);
}
