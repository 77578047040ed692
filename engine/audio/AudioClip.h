#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// Decoded PCM of one sound, played in the mixer's format (AudioFormat). Immutable once made, so the mixing
// thread and any number of sources share it without locks.
//
// Storage is as small as the sound allows: a sound whose two channels are the same (a mono source, like
// every voice line) keeps one channel, and a long sound (LongSoundSeconds and more: narrations and music,
// whose decoded size would otherwise reach tens of megabytes) keeps 16-bit samples. Short sounds keep their
// float samples exactly.
class AudioClip {
public:
    static constexpr double LongSoundSeconds = 20.0;

    // `interleaved` holds AudioFormat::Channels samples per frame; a trailing partial frame is dropped.
    AudioClip(std::string name, std::vector<float> interleaved);

    const std::string& Name() const { return name_; }
    size_t Frames() const { return frames_; }
    double Length() const;
    // The sample of `channel` at `frame`, as played.
    float Sample(size_t frame, int channel) const;
    // Adds frames [from, from + n) times `gain` into `out`, interleaved in the mixer's format.
    void MixInto(float* out, size_t from, size_t n, float gain) const;
    // Bytes held for the samples.
    size_t SampleBytes() const { return floats_.size() * sizeof(float) + shorts_.size() * sizeof(int16_t); }

private:
    std::string name_;
    size_t frames_;
    int channels_;  // stored channels: 1 when both played channels are the same
    std::vector<float> floats_;
    std::vector<int16_t> shorts_;
};

}  // namespace engine
