#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioBusId.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClipCache.h"
#include "engine/audio/AudioStream.h"
#include "engine/audio/SourceHandle.h"
#include "engine/core/Event.h"
#include "engine/core/Runtime.h"

namespace engine {

// The engine's own mixer, a runtime service: `Runtime::Current().Service<AudioMixer>()`.
//
// Output. Until OpenDevice() the mixer is pulled by the frame loop on the runtime's unscaled time (one
// frame's worth of samples per frame, with the fraction carried), so tests and headless runs on a virtual
// clock hear exactly the same samples every run. OpenDevice() hands the pulling to one SDL audio device
// callback instead (`SDL_AUDIODRIVER=dummy` works headless); CloseDevice() hands it back.
//
// Sources come from a pool that grows to the peak number in use. A source plays one clip at a time with its
// own volume, loop flag and position; Play on a paused source continues where it paused, Play on a stopped
// one starts from its position (0 after Stop or a natural end), Play on a playing one changes nothing.
// Every source goes to one output bus; buses are found by name, each with a volume and a mute, and sum
// into the output with the stream inputs (video sound). All volumes are 0..1.
//
// Threads: every method is safe on any thread, but ClipEnded is raised on the main thread only, from the
// frame loop, for a non-looping source that reached the end of its clip (not for Stop). A later Play, Stop
// or SetClip before the report drops it: a report always belongs to the source's current play-through.
class AudioMixer {
public:
    static constexpr AudioBusId MasterBus{0};

    explicit AudioMixer(Runtime& runtime);
    ~AudioMixer();
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    // Returns false (with a warning in the log) when SDL has no audio device; the frame loop keeps pulling.
    bool OpenDevice();
    void CloseDevice();
    bool DeviceOpen() const { return device_ != 0; }
    // Renders the next `frames` frames (interleaved stereo float) and advances every playing source. The
    // output back ends call it; public for custom outputs and benchmarks.
    void Mix(float* out, size_t frames);
    // Sees every rendered block, on the thread that mixed it, under the mixer's lock.
    void SetMonitor(std::function<void(const float* interleaved, size_t frames)> monitor);

    // The bus of that name, made on first use (muted = false, volume = 1). "Master" is MasterBus.
    AudioBusId Bus(const std::string& name);
    std::optional<AudioBusId> FindBus(const std::string& name) const;
    void SetBusVolume(AudioBusId bus, float volume);
    float BusVolume(AudioBusId bus) const;
    void SetBusMuted(AudioBusId bus, bool muted);
    bool BusMuted(AudioBusId bus) const;

    SourceHandle CreateSource(AudioBusId bus = MasterBus);
    // Stops the source and returns it to the pool; the handle turns stale.
    void Release(SourceHandle source);
    bool IsValid(SourceHandle source) const;
    // Sets the clip and stops the source at position 0.
    void SetClip(SourceHandle source, std::shared_ptr<const AudioClip> clip);
    std::shared_ptr<const AudioClip> Clip(SourceHandle source) const;
    void Play(SourceHandle source);
    void Pause(SourceHandle source);
    // Continues a paused source; does nothing otherwise.
    void Resume(SourceHandle source);
    void Stop(SourceHandle source);
    bool IsPlaying(SourceHandle source) const;  // false while paused
    bool IsPaused(SourceHandle source) const;
    void SetVolume(SourceHandle source, float volume);
    float Volume(SourceHandle source) const;
    void SetLoop(SourceHandle source, bool loop);
    bool Loop(SourceHandle source) const;
    // Moves the play position, clamped to the clip; keeps the playing or paused state.
    void Seek(SourceHandle source, double seconds);
    double Time(SourceHandle source) const;
    double ClipLength(SourceHandle source) const;  // 0 without a clip
    void SetBus(SourceHandle source, AudioBusId bus);
    AudioBusId BusOf(SourceHandle source) const;
    // Sources in the pool, in use or not.
    size_t PoolSize() const;

    Event<SourceHandle> ClipEnded;

    // A stream input on `bus` holding up to `bufferSeconds` of sound; see AudioStream.
    std::shared_ptr<AudioStream> OpenStream(AudioBusId bus = MasterBus, double bufferSeconds = 2.0);

    AudioClipCache& Clips() { return clips_; }

private:
    enum class State { Stopped, Playing, Paused };
    struct Source {
        uint32_t generation = 1;
        bool inUse = false;
        std::shared_ptr<const AudioClip> clip;
        State state = State::Stopped;
        size_t position = 0;
        float volume = 1.0f;
        bool loop = false;
        AudioBusId bus = MasterBus;
        bool endedPending = false;
    };
    struct BusState {
        std::string name;
        float volume = 1.0f;
        bool muted = false;
    };

    Source* Find(SourceHandle h);
    const Source* Find(SourceHandle h) const;
    float BusGain(AudioBusId bus) const;
    void MixSource(Source& s, float* out, size_t frames);
    void FrameTick();
    void ReportEnded();
    static void DeviceCallback(void* self, uint8_t* stream, int bytes);

    Runtime& runtime_;
    Runtime::PhaseId tick_ = 0;
    mutable std::mutex mutex_;
    std::vector<Source> sources_;
    std::vector<BusState> buses_;
    std::vector<std::weak_ptr<AudioStream>> streams_;
    std::function<void(const float*, size_t)> monitor_;
    uint32_t device_ = 0;
    bool audioSubsystem_ = false;
    uint64_t pulledFrames_ = 0;
    std::vector<float> scratch_;
    AudioClipCache clips_;
};

}  // namespace engine
