/*
 * Drives a UIScaler through virtual time and reads back the local scale of its object. The
 * fixture's host advances the frames, Make builds a panel whose scaler either starts by itself or
 * waits, and the tests then call DoScale or toggle the object. Growth is checked on enable,
 * shrinking both with and without time left.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "UI/Effects/UIScaler.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/testing/TestHost.h"

namespace app::testing {
namespace {

struct UIScalerTest : ::testing::Test {
    engine::TestHost host;
    engine::Scene& scene = engine::SceneManager::Current().CreateScene("Test");

    // The flag is set inside the construction scope, so the scaler wakes with it already in place.
    UIScaler& Make(bool startOnAwake) {
        engine::SceneManager::ConstructionScope building;
        auto& scaler = scene.CreateObject("Panel").AddComponent<UIScaler>();
        scaler.startOnAwake = startOnAwake;
        return scaler;
    }
    static engine::Vector3 Scale(UIScaler& s) { return s.GetTransform().LocalScale(); }
};

TEST_F(UIScalerTest, EachEnableStartsFromNothingAndGrowsInWithAnOvershoot) {
    UIScaler& scaler = Make(true);
    EXPECT_EQ(Scale(scaler), (engine::Vector3{0, 0, 0}));
    float peak = 0;
    // The overshoot lasts only part of the growth, so the peak is sampled frame by frame; the
    // final scale alone would not show it.
    while (host.GetTime().unscaledTime < 0.6) {
        host.RunFrames(1);
        peak = std::max(peak, Scale(scaler).x);
    }
    EXPECT_GT(peak, 1.02f) << "OutBack overshoots";
    EXPECT_FLOAT_EQ(Scale(scaler).x, 1.0f);
    EXPECT_FLOAT_EQ(Scale(scaler).y, 1.0f);
    EXPECT_FLOAT_EQ(Scale(scaler).z, 0.0f);

    scaler.GetGameObject().SetActive(false);
    scaler.GetGameObject().SetActive(true);
    EXPECT_EQ(Scale(scaler), (engine::Vector3{0, 0, 0}));

    UIScaler& still = Make(false);
    host.RunFor(1.0);
    EXPECT_EQ(Scale(still), (engine::Vector3{0, 0, 0})) << "without startOnAwake it waits to be told";
}

TEST_F(UIScalerTest, AShrinkThatLeavesNoTimeIsImmediateAndTheGrowItInterruptsDoesNotComeBack) {
    UIScaler& scaler = Make(true);
    host.RunFor(0.25);
    ASSERT_GT(Scale(scaler).x, 0.5f);
    // A closeValue of 0.5 uses up the whole duration, so the scale is zero before another frame
    // runs.
    scaler.DoScale({0, 0}, engine::Ease::Linear, 0.5f);
    EXPECT_EQ(Scale(scaler), (engine::Vector3{0, 0, 0}));
    host.RunFor(1.0);
    EXPECT_EQ(Scale(scaler), (engine::Vector3{0, 0, 0}));

    // A shrink with time left runs over duration - closeValue.
    scaler.DoScale({1, 1}, engine::Ease::Linear, 0.0f);
    host.RunFor(0.6);
    scaler.DoScale({0, 0}, engine::Ease::Linear, 0.2f);
    host.RunFor(0.15);
    // Half the size after 0.15 s means a linear shrink of about 0.3 s: a duration of 0.5 less the
    // closeValue 0.2.
    EXPECT_NEAR(Scale(scaler).x, 0.5f, 0.06f);
    host.RunFor(0.2);
    EXPECT_FLOAT_EQ(Scale(scaler).x, 0.0f);
}

}  // namespace
}  // namespace app::testing
