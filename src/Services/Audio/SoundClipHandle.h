/*
 * Guards access to a pooled SoundClip by remembering the generation it had when the handle was
 * made. Calls go through Live, which compares that number with the clip's current one and yields
 * null on a mismatch or a destroyed object. Handles are small values that do not own the sound:
 * copies refer to the same use, and dropping one neither stops nor clears it.
 */
#pragma once
#include <cstdint>
#include <string>

#include "Services/Audio/SoundClip.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/Task.h"

namespace app {

// What the audio service hands out: one use of a pooled SoundClip. Once that use is cleared and the
// object serves another sound, or the object is gone, the handle is stale: its operations do nothing,
// its waits complete at once and its queries read as silent.
class SoundClipHandle {
public:
    SoundClipHandle() = default;
    // Make the handle after Setup, which raises the generation. A handle made at generation 3 goes
    // stale when the next Setup makes it 4.
    explicit SoundClipHandle(SoundClip& clip) : clip_(&clip), generation_(clip.Generation()) {}

    // Stays true after Clear until the object is set up again; ask Active whether the sound is
    // still in use.
    bool IsValid() const { return Live() != nullptr; }
    explicit operator bool() const { return IsValid(); }
    // The object itself while this use lasts, else null.
    SoundClip* Get() const { return Live(); }
    // Compares object and use without asking whether either is still live, so two handles to
    // different uses of one object are unequal.
    friend bool operator==(const SoundClipHandle& a, const SoundClipHandle& b) {
        return a.clip_.RawUnchecked() == b.clip_.RawUnchecked() && a.generation_ == b.generation_;
    }

    engine::Task<> Play(float volume = 1.0f, bool withFadeIn = false, bool autoClear = true) const {
        if (auto* c = Live()) return c->Play(volume, withFadeIn, autoClear);
        // A completed task rather than an empty one lets callers await the result without checking
        // the handle first.
        return engine::CompletedTask();
    }
    engine::Task<> GetPlayAwaiter() const {
        if (auto* c = Live()) return c->GetPlayAwaiter();
        return engine::CompletedTask();
    }
    engine::Task<> Fade(float value, float duration = 1.0f) const {
        if (auto* c = Live()) return c->Fade(value, duration);
        return engine::CompletedTask();
    }
    engine::Task<> FadeAndStop(float value, float duration = 1.0f) const {
        if (auto* c = Live()) return c->FadeAndStop(value, duration);
        return engine::CompletedTask();
    }
    engine::Task<> Mute(float duration = 1.0f) const { return Fade(0.0f, duration); }
    // Goes to the clip rather than through Fade, because the target volume is stored there.
    engine::Task<> Unmute(float duration = 1.0f) const {
        if (auto* c = Live()) return c->Unmute(duration);
        return engine::CompletedTask();
    }
    // A pause through the handle counts as deliberate: it clears the focus mark, so regained focus
    // does not resume the sound.
    void Pause() const { if (auto* c = Live()) c->Pause(); }
    void Resume() const { if (auto* c = Live()) c->Resume(); }
    void Stop() const { if (auto* c = Live()) c->Stop(); }
    void Clear() const { if (auto* c = Live()) c->Clear(); }
    void SetVolume(float v) const { if (auto* c = Live()) c->SetVolume(v); }
    void SetTime(float s) const { if (auto* c = Live()) c->SetTime(s); }
    void FastForward(float s) const { if (auto* c = Live()) c->FastForward(s); }
    void Rewind(float s) const { if (auto* c = Live()) c->Rewind(s); }

    bool IsPlaying() const { auto* c = Live(); return c && c->IsPlaying(); }
    bool IsPausing() const { auto* c = Live(); return c && c->IsPausing(); }
    bool Active() const { auto* c = Live(); return c && c->Active(); }
    float Lenght() const { auto* c = Live(); return c ? c->Lenght() : 0.0f; }
    float Time() const { auto* c = Live(); return c ? c->Time() : 0.0f; }
    float Volume() const { auto* c = Live(); return c ? c->Volume() : 0.0f; }
    float PlayVolume() const { auto* c = Live(); return c ? c->PlayVolume() : 0.0f; }
    // Returned by value, so the text stays good after the object takes another sound's name.
    std::string Name() const { auto* c = Live(); return c ? c->Name() : std::string(); }
    // Default is also a real channel, so this result alone does not show that a handle is stale.
    SoundSource Source() const { auto* c = Live(); return c ? c->Source() : SoundSource::Default; }

private:
    // Looked up anew on each call and not to be kept across a wait, since the object may be reused
    // or destroyed meanwhile.
    SoundClip* Live() const {
        SoundClip* c = clip_.Get();
        return c && c->Generation() == generation_ ? c : nullptr;
    }

    engine::Ref<SoundClip> clip_;
    uint32_t generation_ = 0;
};

}  // namespace app
