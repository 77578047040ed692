/*
 * A ring of interleaved float frames that Write fills and MixInto empties, both under one mutex.
 * Only the read position and the fill count are stored, and the write position is worked out from
 * them. Pause, mute and volume are atomics outside the lock, so changing them does not wait for a
 * mix in progress.
 */
#include "engine/audio/AudioStream.h"

#include <algorithm>

#include "engine/audio/AudioFormat.h"

namespace engine {

namespace {
constexpr size_t C = AudioFormat::Channels;
}

// At least one frame of room, because the positions are taken modulo capacity_ and zero would
// divide by zero.
AudioStream::AudioStream(AudioBusId bus, size_t capacityFrames)
    : bus_(bus), ring_(std::max<size_t>(capacityFrames, 1) * C), capacity_(std::max<size_t>(capacityFrames, 1)) {}

size_t AudioStream::Write(const float* interleaved, size_t frames) {
    std::lock_guard lock(mutex_);
    size_t n = std::min(frames, capacity_ - size_);
    size_t write = (read_ + size_) % capacity_;
    // Runs at most twice, split where the ring wraps. With capacity_ 8, read_ 6 and size_ 1, a
    // write of 4 frames starts at 7: one frame goes there, then three go to slots 0 to 2.
    for (size_t done = 0; done < n;) {
        size_t chunk = std::min(n - done, capacity_ - write);
        std::copy_n(interleaved + done * C, chunk * C, ring_.data() + write * C);
        done += chunk;
        write = (write + chunk) % capacity_;
    }
    size_ += n;
    return n;
}

size_t AudioStream::FreeFrames() const {
    std::lock_guard lock(mutex_);
    return capacity_ - size_;
}

size_t AudioStream::BufferedFrames() const {
    std::lock_guard lock(mutex_);
    return size_;
}

void AudioStream::Clear() {
    std::lock_guard lock(mutex_);
    read_ = 0;
    size_ = 0;
}

void AudioStream::SetVolume(float volume) { volume_ = std::clamp(volume, 0.0f, 1.0f); }

size_t AudioStream::MixInto(float* out, size_t frames, float gain) {
    if (paused_) return 0;
    if (muted_) gain = 0.0f;
    gain *= volume_;
    std::lock_guard lock(mutex_);
    size_t n = std::min(frames, size_);
    for (size_t done = 0; done < n;) {
        size_t chunk = std::min(n - done, capacity_ - read_);
        const float* src = ring_.data() + read_ * C;
        float* dst = out + done * C;
        for (size_t i = 0; i < chunk * C; ++i) dst[i] += src[i] * gain;
        done += chunk;
        read_ = (read_ + chunk) % capacity_;
    }
    size_ -= n;
    consumed_ += n;
    return n;
}

}  // namespace engine
