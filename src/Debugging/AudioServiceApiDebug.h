#pragma once
#include "Common/AudioName.h"
#include "Common/SoundSource.h"
#include "Services/Audio/AudioService.h"
#include "Services/Audio/SoundClipHandle.h"
#include "engine/di/Deps.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

namespace app {

// Tries the sound service by hand: Play gets a clip of `audioName` on `soundSource` (not localised), keeps
// it and plays it at full volume, freed when it ends; Pause and UnPause act on the kept clip; MuteAll (with
// a fade) and UnmuteAll act on the whole channel.
class AudioServiceApiDebug : public engine::Component {
public:
    using ConstructInject = engine::Deps<AudioService>;

    AudioName audioName = AudioName::take_berry;
    bool loop = false;
    bool withFadeIn = false;
    SoundSource soundSource = SoundSource::MainMenu;

    void Construct(AudioService& audioService) { audioService_ = &audioService; }

    // Completes once the clip has started.
    engine::Task<> Play();
    void Pause();
    void UnPause();
    void MuteAll();
    void UnmuteAll();

    const SoundClipHandle& SoundClip() const { return soundClip_; }

private:
    AudioService* audioService_ = nullptr;
    SoundClipHandle soundClip_;
};

}  // namespace app
