/*
 * Covers haptics without needing hardware: calls with no device must do nothing, the split between
 * the two motors is worked out by a static function, and a recorder notes calls as text.
 */
#include <gtest/gtest.h>

#include "engine/haptics/RecordingHaptics.h"
#include "engine/haptics/SdlHaptics.h"

using engine::HapticPreset;

TEST(Haptics, WithoutADeviceEveryCallIsANoOp) {
    engine::SdlHaptics haptics;  // the test machine has no rumble device
    for (auto p : {HapticPreset::Success, HapticPreset::Warning, HapticPreset::Selection, HapticPreset::Light,
                   HapticPreset::Soft, HapticPreset::Medium})
        haptics.Play(p);
    haptics.Emphasis(2.0f, -1.0f);
    SUCCEED();
}

TEST(Haptics, EmphasisIsClampedAndSplitBetweenTheMotors) {
    struct Case {
        float amplitude, frequency, low, high;
    };
    // Both inputs are first limited to 0 to 1. High is then amplitude times frequency, and low is
    // the rest of the amplitude: 0.5 and 0.5 give 0.25 each, while 3 and 2 become 1 and 1, giving
    // 0 and 1.
    const Case cases[] = {{1.0f, 0.0f, 1.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 1.0f}, {0.5f, 0.5f, 0.25f, 0.25f},
                          {3.0f, 2.0f, 0.0f, 1.0f}, {-1.0f, 0.5f, 0.0f, 0.0f}};
    for (const auto& c : cases) {
        auto p = engine::SdlHaptics::PulseFor(c.amplitude, c.frequency);
        EXPECT_FLOAT_EQ(p.low, c.low);
        EXPECT_FLOAT_EQ(p.high, c.high);
        EXPECT_GT(p.milliseconds, 0u);
    }
}

TEST(Haptics, RecorderKeepsTheOrderOfCalls) {
    engine::RecordingHaptics r;
    r.Play(HapticPreset::Light);
    r.Emphasis(0.5f, 1.5f);
    r.Play(HapticPreset::Success);
    // The frequency of 1.5 is recorded after limiting, as 1.
    EXPECT_EQ(r.calls, (std::vector<std::string>{"Light", "Emphasis(0.5,1)", "Success"}));
}
