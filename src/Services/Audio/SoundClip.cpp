/*
 * Drives one mixer source through repeated uses. Setup loads a clip and opens a use, Play starts
 * it and waits for its end, and Clear hands the object back to the pool. Two counters keep old
 * work off newer work: generation_ marks the use and fadeSerial_ the running fade. Mixer calls are
 * guarded by HasSource or a null check, so the methods still work on their flags once the source
 * is released.
 */
#include "Services/Audio/SoundClip.h"

#include <algorithm>
#include <functional>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Runtime.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/Delay.h"

namespace app {

// handle_ is created through mixer_, so mixer_ has to stay declared before handle_ in the class.
SoundClip::SoundClip() : mixer_(&engine::Runtime::Current().Service<engine::AudioMixer>()), handle_(mixer_->CreateSource()) {
    // The mixer may go before the persistent scene's objects do; let go of it while both still exist.
    engine::Runtime::Current().AddShutdownHook([self = engine::Ref<SoundClip>(this)] {
        // The hook holds a Ref, so it does nothing for a clip destroyed before shutdown.
        if (auto* clip = self.Get()) clip->ReleaseSource();
    });
}

bool SoundClip::HasSource() const { return mixer_ && mixer_->IsValid(handle_); }

// Reached from both the shutdown hook and OnDestroy; whichever comes second finds mixer_ null and
// skips the release. Raising fadeSerial_ ends a running fade at its next check.
void SoundClip::ReleaseSource() {
    ++fadeSerial_;
    if (mixer_) mixer_->Release(handle_);
    mixer_ = nullptr;
    handle_ = {};
}

void SoundClip::Setup(std::shared_ptr<const engine::AudioClip> clip, SoundSource source, bool loop, std::string name) {
    // From here handles and waits of the previous use no longer match, and its fade stops before
    // it can touch the new sound's volume.
    ++generation_;
    ++fadeSerial_;
    clip_ = std::move(clip);
    name_ = std::move(name);
    source_ = source;
    if (HasSource()) {
        // The bus is looked up by the channel's name, so the mixer's bus names have to match the
        // names of SoundSource.
        mixer_->SetBus(handle_, mixer_->Bus(std::string(ToString(source))));
        mixer_->SetClip(handle_, clip_);
        mixer_->SetLoop(handle_, loop);
    }
    active_ = true;
    isPausing_ = false;
    pausedByFocus_ = false;
}

engine::Task<> SoundClip::Play(float volume, bool withFadeIn, bool autoClear) {
    const uint32_t use = generation_;
    volume_ = volume;
    if (withFadeIn) {
        // Silenced before Fade, which takes its starting level from the current volume. volume_
        // already holds the target, so Unmute returns to the right level.
        SetVolume(0.0f);
        Fade(volume, 1.0f).Forget();
    } else {
        SetVolume(volume);
    }
    if (HasSource()) mixer_->Play(handle_);
    isPausing_ = false;
    pausedByFocus_ = false;
    co_await GetPlayAwaiter();
    // A clear of this use would free the object for someone else; a later use is not this play's to clear.
    if (autoClear && generation_ == use) Clear();
}

engine::Task<> SoundClip::GetPlayAwaiter() {
    const uint32_t use = generation_;
    // isPausing_ keeps the wait going while the mixer reports the source as not playing. A new
    // Setup ends it through the generation.
    std::function<bool()> going = [this, use] {
        return generation_ == use && ((HasSource() && mixer_->IsPlaying(handle_)) || isPausing_);
    };
    // The predicate captures this, so the destroy token has to end the wait along with the object.
    co_await engine::WaitWhile(std::move(going), DestroyToken());
}

void SoundClip::Pause() {
    if (HasSource()) mixer_->Pause(handle_);
    isPausing_ = true;
    pausedByFocus_ = false;
}

void SoundClip::PauseForFocus() {
    Pause();
    // Set after Pause, which clears the mark.
    pausedByFocus_ = true;
}

void SoundClip::Resume() {
    if (HasSource()) mixer_->Resume(handle_);
    isPausing_ = false;
    pausedByFocus_ = false;
}

void SoundClip::Stop() {
    if (HasSource()) mixer_->Stop(handle_);
    isPausing_ = false;
    pausedByFocus_ = false;
}

// generation_ stays as it is, so handles to this use remain valid until the next Setup; only
// active_ shows that the object is free.
void SoundClip::Clear() {
    ++fadeSerial_;
    if (HasSource()) {
        mixer_->Stop(handle_);
        mixer_->SetClip(handle_, nullptr);
    }
    clip_.reset();
    active_ = false;
    isPausing_ = false;
    pausedByFocus_ = false;
}

engine::Task<> SoundClip::Fade(float value, float duration) {
    return RunFade(engine::Ref<SoundClip>(this), ++fadeSerial_, Volume(), value, duration, DestroyToken());
}

// Static and holding a Ref, because the object can be destroyed between frames. A fade from 1 to 0
// over 2 seconds sets 0.75 at 0.5 seconds. A duration of zero sets the target at once, and an
// overtaken fade leaves without setting it.
engine::Task<> SoundClip::RunFade(engine::Ref<SoundClip> self, uint64_t fade, float from, float to, float duration,
                                  engine::CancellationToken token) {
    float elapsed = 0.0f;
    while (self && self->fadeSerial_ == fade) {
        if (elapsed >= duration) {
            self->SetVolume(to);
            co_return;
        }
        self->SetVolume(from + (to - from) * (elapsed / duration));
        co_await engine::NextFrame(token);
        elapsed += engine::Runtime::Current().GetTime().deltaTime;
    }
}

engine::Task<> SoundClip::FadeAndStop(float value, float duration) {
    // Taken before the wait, since this may be gone when the fade completes.
    engine::Ref<SoundClip> self(this);
    co_await Fade(value, duration);
    if (self) self->Stop();
}

void SoundClip::SetVolume(float volume) {
    if (HasSource()) mixer_->SetVolume(handle_, volume);
}

void SoundClip::SetTime(float second) {
    if (HasSource()) mixer_->Seek(handle_, second);
}

void SoundClip::FastForward(float second) {
    if (!IsPlaying()) return;
    float position = Time() + second;
    // Lands just before the end instead of past it: at 9 seconds of a 10 second clip, skipping 5
    // gives 14, which becomes 9.9.
    if (position > Lenght()) position = Lenght() - 0.1f;
    SetTime(position);
}

void SoundClip::Rewind(float second) {
    if (!IsPlaying()) return;
    SetTime(std::max(0.0f, Time() - second));
}

bool SoundClip::IsPlaying() const { return HasSource() && mixer_->IsPlaying(handle_); }
float SoundClip::Lenght() const { return HasSource() ? static_cast<float>(mixer_->ClipLength(handle_)) : 0.0f; }
float SoundClip::Time() const { return HasSource() ? static_cast<float>(mixer_->Time(handle_)) : 0.0f; }
float SoundClip::Volume() const { return HasSource() ? mixer_->Volume(handle_) : 0.0f; }

void SoundClip::OnDestroy() { ReleaseSource(); }

}  // namespace app
