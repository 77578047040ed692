#pragma once
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <vector>

#include "engine/audio/AudioBusId.h"

namespace engine {

// A stream input of the mixer: a bounded buffer that one producer (a video decoder thread) writes in the
// mixer's format and the mixer drains as it plays. Made by AudioMixer::OpenStream; the mixer keeps only a
// weak reference, so dropping the last shared_ptr removes the input. An empty buffer plays silence.
class AudioStream {
public:
    AudioStream(AudioBusId bus, size_t capacityFrames);

    // Copies as many whole frames as fit; returns how many were taken. Any thread.
    size_t Write(const float* interleaved, size_t frames);
    size_t FreeFrames() const;
    size_t BufferedFrames() const;
    // Drops what is buffered (a seek or a new open).
    void Clear();

    // A paused stream keeps its buffer and is not drained.
    void SetPaused(bool paused) { paused_ = paused; }
    bool Paused() const { return paused_; }
    void SetVolume(float volume);
    float Volume() const { return volume_; }
    // A muted stream is still drained at the normal pace, so it stays in step with its picture.
    void SetMuted(bool muted) { muted_ = muted; }
    bool Muted() const { return muted_; }
    AudioBusId Bus() const { return bus_; }
    // Frames drained since the stream was made.
    uint64_t ConsumedFrames() const { return consumed_; }

    // Mixer side: adds up to `frames` buffered frames times `gain` into `out`; returns the frames drained.
    size_t MixInto(float* out, size_t frames, float gain);

private:
    AudioBusId bus_;
    mutable std::mutex mutex_;
    std::vector<float> ring_;
    size_t capacity_;
    size_t read_ = 0;  // in frames
    size_t size_ = 0;
    std::atomic<bool> paused_{false};
    std::atomic<bool> muted_{false};
    std::atomic<float> volume_{1.0f};
    std::atomic<uint64_t> consumed_{0};
};

}  // namespace engine
