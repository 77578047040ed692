#include "Debugging/AudioServiceApiDebug.h"

#include "engine/scene/Ref.h"

namespace app {

engine::Task<> AudioServiceApiDebug::Play() {
    if (!audioService_) co_return;
    engine::Ref<AudioServiceApiDebug> self(this);
    SoundClipHandle clip = co_await audioService_->GetSoundClip(audioName, soundSource, loop, false);
    // The clip loads over frames; a component gone meanwhile keeps nothing, and the clip goes back unused.
    if (!self.Get()) {
        clip.Clear();
        co_return;
    }
    soundClip_ = clip;
    clip.Play(1.0f, withFadeIn, true).Forget();
}

void AudioServiceApiDebug::Pause() { soundClip_.Pause(); }

void AudioServiceApiDebug::UnPause() { soundClip_.Resume(); }

void AudioServiceApiDebug::MuteAll() {
    if (audioService_) audioService_->MuteAll(soundSource, true);
}

void AudioServiceApiDebug::UnmuteAll() {
    if (audioService_) audioService_->UnmuteAll(soundSource);
}

}  // namespace app
