#include <gtest/gtest.h>

#include <cmath>

#include "FishingFixture.h"

using namespace app;
using namespace app::fishing;
using namespace app::testing;

namespace {

Fish& SetUpFish(FishingFixture& f, const char* type = "Fish0") {
    Fish& fish = f.factory->fishTemplate(f.sea->GetGameObject());
    fish.GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    engine::Sprite sprite;
    sprite.SetName(type);
    fish.Setup(sprite);
    return fish;
}

}  // namespace

// Over a long run a fish stays between its anchors, crosses all the way and turns at both ends, whatever its
// random draws: its size in [0.8, 1.2], its leg in [3.5, 4.5] s and 1 to 4 bob strokes a leg.
TEST(Fish, SwimsInsideItsAnchorsAndTurnsAtBothEnds) {
    for (uint32_t seed : {1u, 7u, 42u, 99u}) {
        SCOPED_TRACE(seed);
        FishingFixture f({.seed = seed});
        Fish& fish = SetUpFish(f);
        float size = std::abs(fish.GetTransform().LocalScale().y);
        EXPECT_GE(size, 0.8f);
        EXPECT_LE(size, 1.2f);
        EXPECT_GE(fish.moveDuration, 3.5f);
        EXPECT_LE(fish.moveDuration, 4.5f);
        EXPECT_GE(fish.upDownInterval, 1);
        EXPECT_LE(fish.upDownInterval, 4);
        EXPECT_FLOAT_EQ(fish.GetTransform().Position().x, 8.0f) << "starts at the right anchor";
        EXPECT_FLOAT_EQ(fish.GetTransform().Position().y, -4.0f) << "on the bottom line";

        float minX = 100.0f, maxX = -100.0f, minY = 100.0f, maxY = -100.0f;
        int turnsLeft = 0, turnsRight = 0;
        float lastScale = fish.GetTransform().LocalScale().x;
        for (int frame = 0; frame < 60 * 40; ++frame) {
            f.host.RunFrames(1);
            engine::Vector3 p = fish.GetTransform().Position();
            minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
            minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
            float scale = fish.GetTransform().LocalScale().x;
            if (scale != lastScale) {
                (p.x < 1.0f ? turnsLeft : turnsRight) += 1;
                lastScale = scale;
            }
        }
        EXPECT_GE(minX, -6.0f - 1e-3f);
        EXPECT_LE(maxX, 8.0f + 1e-3f);
        EXPECT_GE(minY, -4.0f - 1e-3f);
        EXPECT_LE(maxY, -1.0f + 1e-3f);
        EXPECT_LT(minX, -5.9f) << "reaches the left anchor";
        EXPECT_GT(maxY, -1.1f) << "bobs up to the top line";
        EXPECT_GE(turnsLeft, 4);
        EXPECT_GE(turnsRight, 4);
        EXPECT_LE(std::abs(turnsLeft - turnsRight), 1);
        EXPECT_FLOAT_EQ(std::abs(fish.GetTransform().LocalScale().x), size) << "flips keep the size";
    }
}

// Pulled to the hook, a fish turns towards it: from the left of the hook it faces it with the mouth's own
// offset, from the right it is turned over with the offset mirrored, and straight below it keeps both; it
// ends at the hook plus that offset, blocked, and Reset makes its scale positive again.
TEST(Fish, LooksAtTheHookFromEitherSideAndIsPulledOntoIt) {
    struct Case {
        float x;
        float scaleX, scaleY;
        engine::Vector3 offset;
    };
    for (Case c : {Case{-9.0f, -1.0f, 1.0f, {-0.75f, 0.1f, 0.0f}}, Case{-3.0f, -1.0f, -1.0f, {0.75f, -0.1f, 0.0f}},
                   Case{-6.0f, 1.0f, 1.0f, {0.0f, 0.0f, 0.0f}}}) {
        SCOPED_TRACE(c.x);
        FishingFixture f;
        Fish& fish = f.factory->fishTemplate(f.sea->GetGameObject());
        fish.GetTransform().SetPosition({c.x, -3.0f, 0.0f});
        int taps = 0;
        auto sub = fish.OnFishClicked.Subscribe([&](Fish&) { ++taps; });
        auto pull = fish.MoveToHook();
        EXPECT_TRUE(fish.Block());
        float expected = std::atan2(4.0f, -6.0f - c.x) * 180.0f / 3.14159265f;
        EXPECT_NEAR(fish.GetTransform().Rotation(), expected, 1e-3f);
        EXPECT_FLOAT_EQ(fish.GetTransform().LocalScale().x, c.scaleX);
        EXPECT_FLOAT_EQ(fish.GetTransform().LocalScale().y, c.scaleY);
        fish.Press();
        ASSERT_TRUE(f.host.RunUntil([&] { return pull.IsCompleted(); }, 3.0));
        EXPECT_EQ(taps, 0) << "a fish on its way to the hook takes no tap";
        engine::Vector3 p = fish.GetTransform().Position();
        EXPECT_NEAR(p.x, -6.0f + c.offset.x, 1e-3f);
        EXPECT_NEAR(p.y, 1.0f + c.offset.y, 1e-3f);
        fish.Reset();
        EXPECT_NEAR(fish.GetTransform().LocalScale().x, 0.8f, 1e-4f);
        EXPECT_NEAR(fish.GetTransform().LocalScale().y, 0.8f, 1e-4f);
    }
}
