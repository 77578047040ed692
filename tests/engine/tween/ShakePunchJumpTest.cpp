/*
 * Runs shake, punch and jump tweens on a Transform, one frame at a time on the fixture's 60 Hz
 * virtual clock, and compares the pose with values worked out by hand. Frame counts stand for
 * seconds: 3 frames are 0.05 s, 15 are 0.25 s and 30 are 0.5 s. Random shakes draw on the current
 * TweenManager's seed, so a test sets the seed before it makes the tween. The tests also check
 * that the effect ends on the pose it started from or was sent to.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/tween/TransformTweens.h"
#include "tests/engine/tween/TweenFixture.h"

using namespace engine;
using tweentest::TweenFixture;

namespace {

// Runs one whole shake and returns the position after each of its 30 frames. Seed and start
// position are set again on each call, so two calls differ only by their seed, and the last sample
// is the resting place.
std::vector<Vector3> SampleShake(TestHost& host, Transform& t, uint32_t seed) {
    TweenManager::Current().SetRandomSeed(seed);
    t.SetLocalPosition({1, 1, 0});
    ShakePosition(t, 0.5f, {0.3f, 0.2f, 0.0f}, 20, 90.0f);
    std::vector<Vector3> path;
    for (int i = 0; i < 30; ++i) {
        host.RunFrames(1);
        path.push_back(t.LocalPosition());
    }
    return path;
}

}  // namespace

// Randomness 0 and strength on x only: a back-and-forth on x, fading out, through waypoints at equal steps.
TEST_F(TweenFixture, ShakeWithoutRandomnessSwingsAlongItsStrengthAndEndsWhereItStarted) {
    transform.SetLocalPosition({5, 1, 2});
    Tween t = ShakePosition(transform, 0.3f, {0.2f, 0.0f, 0.0f}, 15, 0.0f, true);
    // 15 shakes a second for 0.3 s: 5 waypoints at 0.05 s steps (3 frames), amplitudes 1, 0.8 ... 0.2.
    const float expected[] = {0.2f, -0.16f, 0.12f, -0.08f, 0.04f, 0.0f};
    // Six checks of 3 frames make 18 frames, the full 0.3 s, so the last one reads the finished
    // tween. The sign flips at each waypoint: 0.2 * 0.8 = 0.16 to the left, then 0.2 * 0.6 = 0.12
    // to the right.
    for (float x : expected) {
        host.RunFrames(3);
        EXPECT_NEAR(transform.LocalPosition().x - 5.0f, x, 1e-4f);
        EXPECT_FLOAT_EQ(transform.LocalPosition().y, 1.0f);
        EXPECT_FLOAT_EQ(transform.LocalPosition().z, 2.0f);
    }
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(transform.LocalPosition(), (Vector3{5, 1, 2}));
}

TEST_F(TweenFixture, ShakeRandomnessIsSeededAndStaysWithinItsStrength) {
    auto a = SampleShake(host, transform, 7);
    auto b = SampleShake(host, transform, 7);
    auto c = SampleShake(host, transform, 8);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    for (const Vector3& p : a) {
        EXPECT_LE(std::fabs(p.x - 1.0f), 0.3f + 1e-5f);
        EXPECT_LE(std::fabs(p.y - 1.0f), 0.2f + 1e-5f);
    }
    EXPECT_EQ(a.back(), (Vector3{1, 1, 0}));
}

TEST_F(TweenFixture, HarmonicRotationShakeStaysWithinStrengthAndReturns) {
    TweenManager::Current().SetRandomSeed(3);
    transform.SetLocalRotation(30.0f);
    ShakeRotation(transform, 0.5f, 10.0f, 20, 90.0f, true, ShakeRandomness::Harmonic);
    float widest = 0.0f;
    for (int i = 0; i < 30; ++i) {
        host.RunFrames(1);
        widest = std::max(widest, std::fabs(transform.LocalRotation() - 30.0f));
    }
    EXPECT_LE(widest, 10.0f + 1e-4f);
    // Without a lower bound, a shake that never moved would pass too.
    EXPECT_GT(widest, 1.0f);
    EXPECT_FLOAT_EQ(transform.LocalRotation(), 30.0f);
}

TEST_F(TweenFixture, PunchReachesItsStrengthSpringsBackByElasticityAndEnds) {
    // One swing (vibrato 1 over 0.5 s): out to scale + punch at half time, back by the end.
    PunchScale(transform, {0.2f, 0.2f, 0.0f}, 0.5f, 1, 1.0f);
    host.RunFrames(15);
    EXPECT_NEAR(transform.LocalScale().x, 1.2f, 1e-4f);
    EXPECT_NEAR(transform.LocalScale().y, 1.2f, 1e-4f);
    EXPECT_FLOAT_EQ(transform.LocalScale().z, 1.0f);
    host.RunFrames(15);
    EXPECT_EQ(transform.LocalScale(), Vector3::One());

    struct Case {
        float elasticity;
        bool goesBelowStart;
    };
    for (Case c : {Case{0.0f, false}, Case{1.0f, true}}) {
        // Begins at the resting scale, so only a dip below it lowers the value. The 1e-3 margin
        // below keeps rounding from counting as a dip.
        float lowest = 1.0f;
        PunchScale(transform, {0.2f, 0.2f, 0.0f}, 0.5f, 10, c.elasticity);
        for (int i = 0; i < 30; ++i) {
            host.RunFrames(1);
            lowest = std::min(lowest, transform.LocalScale().x);
        }
        EXPECT_EQ(lowest < 1.0f - 1e-3f, c.goesBelowStart) << c.elasticity;
        EXPECT_EQ(transform.LocalScale(), Vector3::One());
    }
}

TEST_F(TweenFixture, JumpArcsToItsPowerOncePerHop) {
    // Two hops in 1 s take 30 frames each. Linear ease keeps x in step with time: after 15 frames
    // it is 4 * 0.25 = 1, while y is at the top of the first arc.
    JumpTo(transform, {4, 0, 0}, 1.5f, 2, 1.0f).SetEase(Ease::Linear);
    host.RunFrames(15);  // the top of the first hop
    EXPECT_NEAR(transform.Position().x, 1.0f, 1e-4f);
    EXPECT_NEAR(transform.Position().y, 1.5f, 1e-4f);
    host.RunFrames(15);  // between the hops
    EXPECT_NEAR(transform.Position().y, 0.0f, 1e-4f);
    host.RunFrames(15);
    EXPECT_NEAR(transform.Position().y, 1.5f, 1e-4f);
    host.RunFrames(15);
    EXPECT_EQ(transform.Position(), (Vector3{4, 0, 0}));
}
