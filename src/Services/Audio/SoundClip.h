#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "Common/SoundSource.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/SourceHandle.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/Task.h"

namespace engine {
class AudioMixer;
}

namespace app {

// One pooled sound object: a mixer source on the channel's bus playing one clip. `Active` from Setup to
// Clear, so the pool does not hand it out twice. Each Setup starts a new use with a new generation; waits
// and clears of an earlier use never reach the next one (see SoundClipHandle). When the object is
// destroyed its source is released and every operation on it does nothing; waits on its end are cancelled.
class SoundClip final : public engine::Component {
public:
    SoundClip();

    void Setup(std::shared_ptr<const engine::AudioClip> clip, SoundSource source, bool loop, std::string name);
    // Completes when the sound has ended (and, with autoClear, is cleared). A paused sound has not ended.
    engine::Task<> Play(float volume = 1.0f, bool withFadeIn = false, bool autoClear = true);
    // Completes at the first update at which the source neither plays nor is paused.
    engine::Task<> GetPlayAwaiter();
    void Pause();
    // The pause of a lost focus: one that a later Pause, Resume, Stop or Play takes over, so focus coming back
    // resumes the sound only when nothing else has paused or stopped it since.
    void PauseForFocus();
    void Resume();
    // Stopping also drops the pause mark, so a sound stopped while paused ends and frees its object.
    void Stop();
    void Clear();
    // Linear volume fade; a later fade on this sound takes over from an earlier one, which then completes.
    engine::Task<> Fade(float value, float duration = 1.0f);
    engine::Task<> FadeAndStop(float value, float duration = 1.0f);
    engine::Task<> Mute(float duration = 1.0f) { return Fade(0.0f, duration); }
    engine::Task<> Unmute(float duration = 1.0f) { return Fade(volume_, duration); }
    // The source's volume; the play volume (the unmute target) stays.
    void SetVolume(float volume);
    void SetTime(float second);
    void FastForward(float second);
    void Rewind(float second);

    bool IsPlaying() const;
    float Lenght() const;
    float Time() const;
    float Volume() const;
    const std::string& Name() const { return name_; }
    SoundSource Source() const { return source_; }
    bool Active() const { return active_; }
    bool IsPausing() const { return isPausing_; }
    bool IsPausedByFocus() const { return pausedByFocus_; }
    float PlayVolume() const { return volume_; }
    uint32_t Generation() const { return generation_; }

protected:
    void OnDestroy() override;

private:
    bool HasSource() const;
    static engine::Task<> RunFade(engine::Ref<SoundClip> self, uint64_t fade, float from, float to, float duration,
                                  engine::CancellationToken token);

    void ReleaseSource();

    // Null once the source is released: the object is gone, or the runtime is shutting down.
    engine::AudioMixer* mixer_;
    engine::SourceHandle handle_;
    std::shared_ptr<const engine::AudioClip> clip_;
    std::string name_;
    float volume_ = 1.0f;
    SoundSource source_ = SoundSource::Default;
    bool active_ = false;
    bool isPausing_ = false;
    bool pausedByFocus_ = false;
    uint32_t generation_ = 0;
    uint64_t fadeSerial_ = 0;
};

}  // namespace app
