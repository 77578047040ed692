/*
 * Packs decoded stereo samples into the smallest of four layouts, mono or stereo by float or
 * 16-bit, and adds them back into a stereo buffer. The constructor picks the layout once; Sample
 * and MixInto then recognise it from channels_ and from whether shorts_ is empty. Neither checks
 * its range, so callers must stay within Frames().
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioFormat.h"

namespace engine {
namespace {

constexpr float ShortScale = 32767.0f;

// The clamp keeps the result inside int16_t: 1.0 gives 32767, -1.0 gives -32767 and 0.5 gives
// 16384.
int16_t ToShort(float v) {
    return static_cast<int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * ShortScale));
}

}  // namespace

AudioClip::AudioClip(std::string name, std::vector<float> interleaved)
    : name_(std::move(name)), frames_(interleaved.size() / AudioFormat::Channels), channels_(AudioFormat::Channels) {
    static_assert(AudioFormat::Channels == 2, "the clip storage is written for stereo output");
    bool mono = true;
    // Exact comparison, so a single differing frame makes the clip stereo. An empty clip counts as
    // mono.
    for (size_t i = 0; i < frames_ && mono; ++i) mono = interleaved[2 * i] == interleaved[2 * i + 1];
    channels_ = mono ? 1 : 2;
    const size_t count = frames_ * static_cast<size_t>(channels_);
    auto at = [&](size_t i) { return mono ? interleaved[2 * i] : interleaved[i]; };
    // Length() depends on frames_ alone, so it is already valid here. At 48 kHz the limit of 20 s
    // is 960000 frames.
    if (Length() >= LongSoundSeconds) {
        shorts_.resize(count);
        for (size_t i = 0; i < count; ++i) shorts_[i] = ToShort(at(i));
    } else if (mono) {
        floats_.resize(count);
        for (size_t i = 0; i < count; ++i) floats_[i] = at(i);
    } else {
        interleaved.resize(count);
        interleaved.shrink_to_fit();
        floats_ = std::move(interleaved);
    }
}

double AudioClip::Length() const { return static_cast<double>(frames_) / AudioFormat::SampleRate; }

float AudioClip::Sample(size_t frame, int channel) const {
    // Frame 3 of channel 1 is index 7 in stereo storage and index 3 in mono storage, where the
    // channel is ignored.
    size_t i = frame * static_cast<size_t>(channels_) + (channels_ == 1 ? 0 : static_cast<size_t>(channel));
    return shorts_.empty() ? floats_[i] : static_cast<float>(shorts_[i]) / ShortScale;
}

void AudioClip::MixInto(float* out, size_t from, size_t n, float gain) const {
    if (gain == 0.0f) return;
    if (!shorts_.empty()) {
        // Folding the 16-bit scale into the gain leaves one multiplication per sample.
        const float g = gain / ShortScale;
        if (channels_ == 1) {
            const int16_t* src = shorts_.data() + from;
            for (size_t i = 0; i < n; ++i) {
                float v = static_cast<float>(src[i]) * g;
                out[2 * i] += v;
                out[2 * i + 1] += v;
            }
        } else {
            const int16_t* src = shorts_.data() + from * 2;
            for (size_t i = 0; i < n * 2; ++i) out[i] += static_cast<float>(src[i]) * g;
        }
        return;
    }
    if (channels_ == 1) {
        const float* src = floats_.data() + from;
        for (size_t i = 0; i < n; ++i) {
            float v = src[i] * gain;
            out[2 * i] += v;
            out[2 * i + 1] += v;
        }
    } else {
        const float* src = floats_.data() + from * 2;
        for (size_t i = 0; i < n * 2; ++i) out[i] += src[i] * gain;
    }
}

}  // namespace engine
