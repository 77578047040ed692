/*
 * Draws from the engine's random generator with fixed seeds, so a failure repeats on the next run.
 * Integer draws must stop short of the upper bound, float draws may touch both ends, and the seed
 * alone must decide the sequence. The range tests draw often enough that a value near the edge is
 * bound to turn up.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/core/Random.h"

using engine::Random;

TEST(Random, IntegerRangesReachTheirBottomButNeverTheirTop) {
    struct Case {
        int min, max;
    };
    for (const Case& c : {Case{0, 3}, Case{-2, 2}, Case{5, 6}}) {
        SCOPED_TRACE(testing::Message() << "[" << c.min << ", " << c.max << ")");
        Random random(1);
        std::set<int> seen;
        // The widest case holds four values, -2 to 1, so 2000 draws all but rule out missing one
        // by chance.
        for (int i = 0; i < 2000; ++i) {
            int v = random.Range(c.min, c.max);
            ASSERT_GE(v, c.min);
            ASSERT_LT(v, c.max);
            seen.insert(v);
        }
        EXPECT_EQ(seen.size(), static_cast<size_t>(c.max - c.min)) << "every value comes out";
    }
    Random random(1);
    EXPECT_EQ(random.Range(4, 4), 4) << "an empty range gives its bottom";
    EXPECT_EQ(random.Range(4, 1), 4) << "so does a reversed one";
}

TEST(Random, FloatsStayWithinBothEndsAndCoverTheRange) {
    Random random(2);
    // Both start at the opposite end, so the first draw replaces them.
    float low = 1.0f, high = 0.0f;
    for (int i = 0; i < 20000; ++i) {
        float v = random.Range(-1.0f, 1.0f);
        ASSERT_GE(v, -1.0f);
        ASSERT_LE(v, 1.0f);
        float u = random.Value();
        ASSERT_GE(u, 0.0f);
        ASSERT_LE(u, 1.0f);
        low = std::min(low, u);
        high = std::max(high, u);
    }
    EXPECT_LT(low, 0.001f);
    EXPECT_GT(high, 0.999f);
    EXPECT_EQ(random.Range(2.5f, 2.5f), 2.5f);
}

TEST(Random, TheSameSeedReplaysTheSameDraws) {
    auto draws = [](Random& r) {
        std::vector<float> out;
        // Even steps draw an integer and odd ones a float, so the replay covers both kinds taken
        // in turn from one generator.
        for (int i = 0; i < 50; ++i) out.push_back(i % 2 ? r.Value() : static_cast<float>(r.Range(0, 1000)));
        return out;
    };
    Random a(42), b(42), c(43);
    std::vector<float> first = draws(a);
    EXPECT_EQ(first, draws(b));
    EXPECT_NE(first, draws(c));
    a.Seed(42);
    EXPECT_EQ(first, draws(a)) << "re-seeding restarts the draws";
}
