#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioFormat.h"

using engine::AudioClip;
using engine::AudioFormat;

namespace {

// A wave whose right channel is the left one (mono) or its negation (stereo).
std::vector<float> Wave(double seconds, bool mono) {
    size_t frames = static_cast<size_t>(seconds * AudioFormat::SampleRate);
    std::vector<float> s(frames * 2);
    for (size_t i = 0; i < frames; ++i) {
        float v = 0.8f * static_cast<float>(std::sin(static_cast<double>(i) * 0.01));
        s[2 * i] = v;
        s[2 * i + 1] = mono ? v : -v;
    }
    return s;
}

}  // namespace

// A four-minute narration decoded in float stereo would take 92 MB; the clip keeps what playing it needs.
TEST(AudioClip, KeepsEachSoundAsSmallAsItCanAndPlaysItBackTheSame) {
    struct Case {
        double seconds;
        bool mono;
        size_t bytesPerFrame;
        float tolerance;
    } cases[] = {
        {1.0, false, 8, 0.0f},             // a short stereo effect: exact
        {1.0, true, 4, 0.0f},              // a short mono voice line: one channel, exact
        {30.0, true, 2, 1.0f / 32767.0f},  // a long mono narration: one 16-bit channel
        {30.0, false, 4, 1.0f / 32767.0f}, // long stereo music: 16 bits
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.seconds << " s, mono " << c.mono);
        std::vector<float> wave = Wave(c.seconds, c.mono);
        AudioClip clip("wave", wave);
        ASSERT_EQ(clip.Frames(), wave.size() / 2);
        EXPECT_EQ(clip.SampleBytes(), clip.Frames() * c.bytesPerFrame);

        // Mixed at half gain over a buffer that already holds something, from a frame in the middle.
        const size_t from = clip.Frames() / 3, n = 1000;
        std::vector<float> out(n * 2, 0.25f);
        clip.MixInto(out.data(), from, n, 0.5f);
        for (size_t i = 0; i < n; ++i) {
            for (int ch = 0; ch < 2; ++ch) {
                float expected = 0.25f + 0.5f * wave[2 * (from + i) + static_cast<size_t>(ch)];
                ASSERT_NEAR(out[2 * i + static_cast<size_t>(ch)], expected, c.tolerance * 0.5f + 1e-7f);
                ASSERT_NEAR(clip.Sample(from + i, ch), wave[2 * (from + i) + static_cast<size_t>(ch)],
                            c.tolerance + 1e-7f);
            }
        }
    }
}
