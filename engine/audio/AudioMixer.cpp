/*
 * Mixes pooled sources and stream inputs into clamped stereo blocks. Mix is pulled either by
 * FrameTick, following the runtime clock, or by the SDL callback while a device is open, and both
 * paths share the same state under mutex_. Sources are addressed by index and generation, which
 * Find checks. Mixing only flags a clip that ran out; the frame loop later raises ClipEnded with
 * the lock released, so handlers can call the mixer. Private helpers such as Find, BusGain and
 * MixSource take no lock and expect the caller to hold it.
 */
#include "engine/audio/AudioMixer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioFormat.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
constexpr size_t C = AudioFormat::Channels;
// Largest block FrameTick renders at once; scratch_ is sized for exactly this many frames.
constexpr size_t PullBlock = 1024;
// Runs after platform events, before anything in the frame reads a source's time.
constexpr int TickOrder = 100;
}  // namespace

// Master is pushed first so that it gets index 0, which MasterBus relies on. The frame count
// starts at the current time; a mixer made 10 s into the run starts at 480000 and does not render
// those 10 s on its first tick.
AudioMixer::AudioMixer(Runtime& runtime) : runtime_(runtime), scratch_(PullBlock * C) {
    buses_.push_back(BusState{"Master"});
    pulledFrames_ = static_cast<uint64_t>(std::llround(runtime_.GetTime().unscaledTime * AudioFormat::SampleRate));
    tick_ = runtime_.AddPhaseCallback(FramePhase::Events, TickOrder, [this] { FrameTick(); });
}

// The device goes first, since its callback uses this object from another thread.
AudioMixer::~AudioMixer() {
    CloseDevice();
    runtime_.RemovePhaseCallback(tick_);
}

// On failure the audio subsystem is shut down again, so a later call can retry from the start and
// device_ stays 0, which leaves the frame loop pulling.
bool AudioMixer::OpenDevice() {
    if (device_ != 0) return true;
    if (!audioSubsystem_) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            Log::Warning("No audio output: {}", SDL_GetError());
            return false;
        }
        audioSubsystem_ = true;
    }
    SDL_AudioSpec want{};
    want.freq = AudioFormat::SampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = AudioFormat::Channels;
    want.samples = 1024;
    want.callback = &AudioMixer::DeviceCallback;
    want.userdata = this;
    SDL_AudioSpec have{};
    // No allowed changes: SDL converts to whatever the hardware wants, so Mix() always sees our format.
    SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (id == 0) {
        Log::Warning("No audio output: {}", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        audioSubsystem_ = false;
        return false;
    }
    device_ = id;
    // SDL opens devices paused; this starts the callbacks.
    SDL_PauseAudioDevice(id, 0);
    return true;
}

void AudioMixer::CloseDevice() {
    if (device_ != 0) {
        SDL_CloseAudioDevice(device_);  // waits for a running callback
        device_ = 0;
        // Skips the time the device covered. After 60 s on a device, the next tick would otherwise
        // render 2880000 frames in one go.
        pulledFrames_ =
            static_cast<uint64_t>(std::llround(runtime_.GetTime().unscaledTime * AudioFormat::SampleRate));
    }
    if (audioSubsystem_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        audioSubsystem_ = false;
    }
}

// SDL counts bytes and Mix counts frames: with 4-byte floats and two channels, 8192 bytes are 1024
// frames.
void AudioMixer::DeviceCallback(void* self, uint8_t* stream, int bytes) {
    static_cast<AudioMixer*>(self)->Mix(reinterpret_cast<float*>(stream),
                                        static_cast<size_t>(bytes) / (sizeof(float) * C));
}

// The target is computed from absolute time, so rounding never accumulates across frames. A 0.1 s
// step is 4800 frames, rendered as four blocks of 1024 and one of 704. End reports go out here in
// device mode too, keeping handlers off the audio thread.
void AudioMixer::FrameTick() {
    if (device_ == 0) {
        auto due = static_cast<uint64_t>(std::llround(runtime_.GetTime().unscaledTime * AudioFormat::SampleRate));
        while (pulledFrames_ < due) {
            size_t n = static_cast<size_t>(std::min<uint64_t>(due - pulledFrames_, PullBlock));
            Mix(scratch_.data(), n);
            pulledFrames_ += n;
        }
    }
    ReportEnded();
}

// Collects handles under the lock and raises the event after releasing it. The mutex is not
// recursive, so a handler calling Play or Release would otherwise block on it.
void AudioMixer::ReportEnded() {
    std::vector<SourceHandle> ended;
    {
        std::lock_guard lock(mutex_);
        for (uint32_t i = 0; i < sources_.size(); ++i) {
            Source& s = sources_[i];
            if (s.inUse && s.endedPending) {
                s.endedPending = false;
                ended.push_back(SourceHandle{i, s.generation});
            }
        }
    }
    for (auto h : ended) {
        // A handler may release or restart other sources; report only those still current.
        if (IsValid(h)) ClipEnded.Raise(h);
    }
}

// The monitor runs with mutex_ held, so it must not call mixer methods that lock.
void AudioMixer::SetMonitor(std::function<void(const float*, size_t)> monitor) {
    std::lock_guard lock(mutex_);
    monitor_ = std::move(monitor);
}

// An unknown bus is silent, and muting leaves the stored volume untouched.
float AudioMixer::BusGain(AudioBusId bus) const {
    if (bus.value >= buses_.size()) return 0.0f;
    const BusState& b = buses_[bus.value];
    return b.muted ? 0.0f : b.volume;
}

// Fills the block in pieces, wrapping a looping clip as often as needed. With a 1000-frame loop at
// position 900 and a 256-frame block, it mixes 100 frames, wraps, mixes 156 and stops at position
// 156. The position advances even at zero gain, so a muted source keeps its timing.
void AudioMixer::MixSource(Source& s, float* out, size_t frames) {
    const float gain = s.volume * BusGain(s.bus);
    const size_t length = s.clip->Frames();
    size_t done = 0;
    while (done < frames) {
        if (s.position >= length) {
            // Without the length test an empty looping clip would wrap forever.
            if (s.loop && length > 0) {
                s.position = 0;
                continue;
            }
            break;
        }
        size_t n = std::min(length - s.position, frames - done);
        s.clip->MixInto(out + done * C, s.position, n, gain);
        s.position += n;
        done += n;
    }
    // Checked after the loop so that a clip ending exactly on the block boundary is stopped in
    // this block, not the next. Rewinding lets a later Play start over.
    if (s.position >= length && !s.loop) {
        s.state = State::Stopped;
        s.position = 0;
        s.endedPending = true;
    }
}

// Everything adds into the buffer, so it must be zeroed first. The lock is held for the whole
// block; a slow monitor therefore delays both the output and callers of other methods.
void AudioMixer::Mix(float* out, size_t frames) {
    std::fill(out, out + frames * C, 0.0f);
    std::lock_guard lock(mutex_);
    for (Source& s : sources_) {
        if (s.inUse && s.state == State::Playing && s.clip) MixSource(s, out, frames);
    }
    for (auto it = streams_.begin(); it != streams_.end();) {
        // The mixer holds streams weakly: lock() keeps one alive while it is mixed, and entries
        // whose owners are gone are erased here.
        if (auto stream = it->lock()) {
            stream->MixInto(out, frames, BusGain(stream->Bus()));
            ++it;
        } else {
            it = streams_.erase(it);
        }
    }
    // Clamped after summing, so two sources at 0.8 give 1.0 rather than 1.6. The monitor sees the
    // clamped result.
    for (size_t i = 0; i < frames * C; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
    if (monitor_) monitor_(out, frames);
}

// Buses are never removed, so an index once handed out stays valid for the mixer's lifetime.
AudioBusId AudioMixer::Bus(const std::string& name) {
    std::lock_guard lock(mutex_);
    for (uint32_t i = 0; i < buses_.size(); ++i) {
        if (buses_[i].name == name) return AudioBusId{i};
    }
    buses_.push_back(BusState{name});
    return AudioBusId{static_cast<uint32_t>(buses_.size() - 1)};
}

std::optional<AudioBusId> AudioMixer::FindBus(const std::string& name) const {
    std::lock_guard lock(mutex_);
    for (uint32_t i = 0; i < buses_.size(); ++i) {
        if (buses_[i].name == name) return AudioBusId{i};
    }
    return std::nullopt;
}

void AudioMixer::SetBusVolume(AudioBusId bus, float volume) {
    std::lock_guard lock(mutex_);
    if (bus.value < buses_.size()) buses_[bus.value].volume = std::clamp(volume, 0.0f, 1.0f);
}

float AudioMixer::BusVolume(AudioBusId bus) const {
    std::lock_guard lock(mutex_);
    return bus.value < buses_.size() ? buses_[bus.value].volume : 0.0f;
}

void AudioMixer::SetBusMuted(AudioBusId bus, bool muted) {
    std::lock_guard lock(mutex_);
    if (bus.value < buses_.size()) buses_[bus.value].muted = muted;
}

bool AudioMixer::BusMuted(AudioBusId bus) const {
    std::lock_guard lock(mutex_);
    return bus.value < buses_.size() && buses_[bus.value].muted;
}

// Returns null for a free slot or an outdated generation. The pointer holds only while the lock
// does, since CreateSource may reallocate sources_.
AudioMixer::Source* AudioMixer::Find(SourceHandle h) {
    if (h.index >= sources_.size()) return nullptr;
    Source& s = sources_[h.index];
    return s.inUse && s.generation == h.generation ? &s : nullptr;
}

const AudioMixer::Source* AudioMixer::Find(SourceHandle h) const {
    return const_cast<AudioMixer*>(this)->Find(h);
}

// Reuses the lowest free slot before growing the pool. An unknown bus falls back to Master.
SourceHandle AudioMixer::CreateSource(AudioBusId bus) {
    std::lock_guard lock(mutex_);
    uint32_t index = 0;
    while (index < sources_.size() && sources_[index].inUse) ++index;
    if (index == sources_.size()) sources_.emplace_back();
    Source& s = sources_[index];
    // The generation survives the reset; starting again at 1 could make an old handle to this slot
    // match the new source.
    uint32_t generation = s.generation;
    s = Source{};
    s.generation = generation;
    s.inUse = true;
    s.bus = bus.value < buses_.size() ? bus : MasterBus;
    return SourceHandle{index, generation};
}

void AudioMixer::Release(SourceHandle h) {
    // Declared before the lock so that it is destroyed after it; freeing a large clip then does
    // not hold up the mixing thread.
    std::shared_ptr<const AudioClip> dropped;  // freed after unlocking
    std::lock_guard lock(mutex_);
    if (Source* s = Find(h)) {
        dropped = std::move(s->clip);
        s->inUse = false;
        s->state = State::Stopped;
        s->endedPending = false;
        // Makes existing handles stale: after slot 2 goes from generation 1 to 2, a handle holding
        // 2 and 1 no longer matches. Zero is skipped when the counter wraps.
        ++s->generation;
        if (s->generation == 0) s->generation = 1;
    }
}

bool AudioMixer::IsValid(SourceHandle h) const {
    std::lock_guard lock(mutex_);
    return Find(h) != nullptr;
}

void AudioMixer::SetClip(SourceHandle h, std::shared_ptr<const AudioClip> clip) {
    std::lock_guard lock(mutex_);
    if (Source* s = Find(h)) {
        // The old clip moves into the parameter, which outlives the lock, so it too is released
        // after unlocking.
        std::swap(s->clip, clip);
        s->state = State::Stopped;
        s->position = 0;
        s->endedPending = false;
    }
}

std::shared_ptr<const AudioClip> AudioMixer::Clip(SourceHandle h) const {
    std::lock_guard lock(mutex_);
    const Source* s = Find(h);
    return s ? s->clip : nullptr;
}

// Leaves the position alone, which is how a paused source continues and a stopped one starts from
// a Seek. Clearing the flag drops an unreported end of the previous play-through.
void AudioMixer::Play(SourceHandle h) {
    std::lock_guard lock(mutex_);
    Source* s = Find(h);
    if (!s || !s->clip || s->state == State::Playing) return;
    s->state = State::Playing;
    s->endedPending = false;
}

void AudioMixer::Pause(SourceHandle h) {
    std::lock_guard lock(mutex_);
    Source* s = Find(h);
    // Only a playing source can pause, so Resume cannot start one that was stopped.
    if (s && s->state == State::Playing) s->state = State::Paused;
}

void AudioMixer::Resume(SourceHandle h) {
    std::lock_guard lock(mutex_);
    Source* s = Find(h);
    if (s && s->state == State::Paused) s->state = State::Playing;
}

void AudioMixer::Stop(SourceHandle h) {
    std::lock_guard lock(mutex_);
    if (Source* s = Find(h)) {
        s->state = State::Stopped;
        s->position = 0;
        s->endedPending = false;
    }
}

bool AudioMixer::IsPlaying(SourceHandle h) const {
    std::lock_guard lock(mutex_);
    const Source* s = Find(h);
    return s && s->state == State::Playing;
}

bool AudioMixer::IsPaused(SourceHandle h) const {
    std::lock_guard lock(mutex_);
    const Source* s = Find(h);
    return s && s->state == State::Paused;
}

void AudioMixer::SetVolume(SourceHandle h, float volume) {
    std::lock_guard lock(mutex_);
    if (Source* s = Find(h)) s->volume = std::clamp(volume, 0.0f, 1.0f);
}

float AudioMixer::Volume(SourceHandle h) const {
    std::lock_guard lock(mutex_);
    const Source* s = Find(h);
    return s ? s->volume : 0.0f;
}

void AudioMixer::SetLoop(SourceHandle h, bool loop) {
    std::lock_guard lock(mutex_);
    if (Source* s = Find(h)) s->loop = loop;
}

bool AudioMixer::Loop(SourceHandle h) const {
    std::lock_guard lock(mutex_);
    const Source* s = Find(h);
    return s && s->loop;
}

// Rounds to the nearest frame: 0.5 s is frame 24000, and negative times become 0. A position at
// the very end is allowed; on the next mix a playing source then ends, or wraps if it loops.
void AudioMixer::Seek(SourceHandle h, double seconds) {
    std::lock_guard lock(mutex_);
    Source* s = Find(h);
    if (!s || !s->clip) return;
    double frame = std::floor(std::max(0.0, seconds) * AudioFormat::SampleRate + 0.5);
    s->position = std::min(static_cast<size_t>(frame), s->clip->Frames());
}

double AudioMixer::Time(SourceHandle h) const {
    std::lock_guard lock(mutex_);
    const Source* s = Find(h);
    return s ? static_cast<double>(s->position) / AudioFormat::SampleRate : 0.0;
}

double AudioMixer::ClipLength(SourceHandle h) const {
    std::lock_guard lock(mutex_);
    const Source* s = Find(h);
    return s && s->clip ? s->clip->Length() : 0.0;
}

// An unknown bus leaves the source where it is, unlike CreateSource and OpenStream, which fall
// back to Master.
void AudioMixer::SetBus(SourceHandle h, AudioBusId bus) {
    std::lock_guard lock(mutex_);
    Source* s = Find(h);
    if (s && bus.value < buses_.size()) s->bus = bus;
}

AudioBusId AudioMixer::BusOf(SourceHandle h) const {
    std::lock_guard lock(mutex_);
    const Source* s = Find(h);
    return s ? s->bus : MasterBus;
}

size_t AudioMixer::PoolSize() const {
    std::lock_guard lock(mutex_);
    return sources_.size();
}

// The buffer is at least 0.05 s, or 2400 frames; the default of 2 s gives 96000. The caller must
// keep the returned pointer, because the mixer stores only a weak one.
std::shared_ptr<AudioStream> AudioMixer::OpenStream(AudioBusId bus, double bufferSeconds) {
    auto frames = static_cast<size_t>(std::max(0.05, bufferSeconds) * AudioFormat::SampleRate);
    std::lock_guard lock(mutex_);
    auto stream = std::make_shared<AudioStream>(bus.value < buses_.size() ? bus : MasterBus, frames);
    streams_.push_back(stream);
    return stream;
}

}  // namespace engine
