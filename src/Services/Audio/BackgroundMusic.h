#pragma once
#include "Common/AudioName.h"
#include "Common/SoundSource.h"
#include "Services/Audio/AudioService.h"
#include "engine/di/Deps.h"
#include "engine/scene/Component.h"

namespace app {

// A scene's looping music: starts by itself when the component starts (unless told not to) and stops when
// the scene goes, which frees its pooled object even if the music was paused then.
class BackgroundMusic final : public engine::Component {
public:
    using ConstructInject = engine::Deps<AudioService>;
    void Construct(AudioService& audioService) { audioService_ = &audioService; }

    AudioName clip = AudioName::MenuBack;
    SoundSource source = SoundSource::BackgroundMusic;
    bool playOnStart = true;
    bool withFadeIn = true;

    // Completes when the music has ended: for looping music, after it was stopped.
    engine::Task<> Play();
    void Pause() { soundClip_.Pause(); }
    void Resume() { soundClip_.Resume(); }
    engine::Task<> Fade(float value) { return soundClip_.Fade(value, 1.0f); }
    // Makes another loaded sound the music without starting or stopping either.
    void ChangeSound(SoundClipHandle clip) { soundClip_ = std::move(clip); }
    const SoundClipHandle& Clip() const { return soundClip_; }

protected:
    void Start() override;
    void OnDestroy() override { soundClip_.Stop(); }

private:
    static engine::Task<> PlayFor(engine::Ref<BackgroundMusic> self);

    AudioService* audioService_ = nullptr;
    SoundClipHandle soundClip_;
};

}  // namespace app
