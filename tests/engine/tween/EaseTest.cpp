#include <gtest/gtest.h>

#include "engine/tween/Ease.h"

using namespace engine;

namespace {

constexpr Ease AllEases[] = {
    Ease::Linear,    Ease::InSine,     Ease::OutSine,      Ease::InOutSine,  Ease::InQuad,    Ease::OutQuad,
    Ease::InOutQuad, Ease::InCubic,    Ease::OutCubic,     Ease::InOutCubic, Ease::InQuart,   Ease::OutQuart,
    Ease::InOutQuart, Ease::InExpo,    Ease::OutExpo,      Ease::InOutExpo,  Ease::InCirc,    Ease::OutCirc,
    Ease::InOutCirc, Ease::InBack,     Ease::OutBack,      Ease::InOutBack,  Ease::InElastic, Ease::OutElastic,
    Ease::InOutElastic, Ease::InBounce, Ease::OutBounce,   Ease::InOutBounce,
};

struct Sample {
    Ease ease;
    float t;
    float expected;
};

// Values of the textbook formulas (Back with overshoot 1.70158, Elastic with amplitude 1 and period 0.3, or
// 0.45 for InOut), worked out independently of the engine's code.
constexpr Sample MidPoints[] = {
    {Ease::Linear, 0.3f, 0.3000000f},
    {Ease::InSine, 0.3f, 0.1089935f},     {Ease::OutSine, 0.3f, 0.4539905f},    {Ease::InOutSine, 0.3f, 0.2061074f},
    {Ease::InQuad, 0.3f, 0.0900000f},     {Ease::OutQuad, 0.3f, 0.5100000f},    {Ease::InOutQuad, 0.7f, 0.8200000f},
    {Ease::InCubic, 0.3f, 0.0270000f},    {Ease::OutCubic, 0.3f, 0.6570000f},   {Ease::InOutCubic, 0.3f, 0.1080000f},
    {Ease::InQuart, 0.3f, 0.0081000f},    {Ease::OutQuart, 0.3f, 0.7599000f},   {Ease::InOutQuart, 0.7f, 0.9352000f},
    {Ease::InExpo, 0.3f, 0.0078125f},     {Ease::OutExpo, 0.3f, 0.8750000f},    {Ease::InOutExpo, 0.3f, 0.0312500f},
    {Ease::InCirc, 0.3f, 0.0460608f},     {Ease::OutCirc, 0.3f, 0.7141428f},    {Ease::InOutCirc, 0.7f, 0.9000000f},
    {Ease::InBack, 0.3f, -0.0801995f},    {Ease::OutBack, 0.3f, 0.9071323f},    {Ease::InOutBack, 0.3f, -0.0788335f},
    {Ease::InElastic, 0.3f, -0.0039062f}, {Ease::OutElastic, 0.3f, 0.8750000f}, {Ease::InOutElastic, 0.3f, 0.0239389f},
    {Ease::InBounce, 0.3f, 0.0693750f},   {Ease::OutBounce, 0.3f, 0.6806250f},  {Ease::InOutBounce, 0.7f, 0.9550000f},
};

}  // namespace

TEST(Ease, EveryEaseStartsAtZeroAndEndsAtOne) {
    for (Ease e : AllEases) {
        SCOPED_TRACE(static_cast<int>(e));
        EXPECT_NEAR(EaseEvaluate(e, 0.0f), 0.0f, 1e-6f);
        EXPECT_NEAR(EaseEvaluate(e, 1.0f), 1.0f, 1e-6f);
        // Outside the range reads as the nearest end.
        EXPECT_NEAR(EaseEvaluate(e, -0.5f), 0.0f, 1e-6f);
        EXPECT_NEAR(EaseEvaluate(e, 1.5f), 1.0f, 1e-6f);
    }
}

TEST(Ease, MidPointsMatchTheStandardFormulas) {
    for (const Sample& s : MidPoints) {
        SCOPED_TRACE(static_cast<int>(s.ease));
        EXPECT_NEAR(EaseEvaluate(s.ease, s.t), s.expected, 2e-6f);
    }
}

TEST(Ease, BackAndElasticParameters) {
    // InBack with overshoot 1: t^2 (2t - 1).
    EXPECT_NEAR(EaseEvaluate(Ease::InBack, 0.3f, 1.0f), -0.036f, 1e-6f);
    // OutBack overshoots above 1 before settling.
    EXPECT_GT(EaseEvaluate(Ease::OutBack, 0.7f), 1.0f);
    // OutElastic peaks at 1 + amplitude * 2^-1 at t = 0.1 with the usual period.
    EXPECT_NEAR(EaseEvaluate(Ease::OutElastic, 0.1f), 1.25f, 1e-6f);
    EXPECT_NEAR(EaseEvaluate(Ease::OutElastic, 0.3f, DefaultOvershoot, 2.0f, 0.5f), 0.9738679f, 1e-6f);
    // An amplitude below 1 cannot reach the end value, so it reads as 1.
    EXPECT_FLOAT_EQ(EaseEvaluate(Ease::OutElastic, 0.3f, DefaultOvershoot, 0.5f),
                    EaseEvaluate(Ease::OutElastic, 0.3f, DefaultOvershoot, 1.0f));
}
