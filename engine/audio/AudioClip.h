#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// Decoded PCM of one sound in the mixer's format (AudioFormat). Immutable once made, so the mixing thread
// and any number of sources share it without locks.
class AudioClip {
public:
    // `interleaved` holds AudioFormat::Channels samples per frame; a trailing partial frame is dropped.
    AudioClip(std::string name, std::vector<float> interleaved);

    const std::string& Name() const { return name_; }
    size_t Frames() const { return frames_; }
    double Length() const;
    const float* Samples() const { return samples_.data(); }

private:
    std::string name_;
    std::vector<float> samples_;
    size_t frames_;
};

}  // namespace engine
