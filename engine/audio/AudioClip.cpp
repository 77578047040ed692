#include "engine/audio/AudioClip.h"

#include "engine/audio/AudioFormat.h"

namespace engine {

AudioClip::AudioClip(std::string name, std::vector<float> interleaved)
    : name_(std::move(name)), samples_(std::move(interleaved)), frames_(samples_.size() / AudioFormat::Channels) {
    samples_.resize(frames_ * AudioFormat::Channels);
    samples_.shrink_to_fit();
}

double AudioClip::Length() const { return static_cast<double>(frames_) / AudioFormat::SampleRate; }

}  // namespace engine
