#pragma once
#include "ApplicationStateMachine/AppStateMachine.h"
#include "MainMapMenu/MenuScreen.h"
#include "Services/Audio/AudioService.h"
#include "Services/Audio/BackgroundMusic.h"
#include "Services/Audio/SoundClipHandle.h"
#include "engine/core/Event.h"
#include "engine/di/Deps.h"

namespace app {

class NightCharacter;

// A bedtime screen of the map. While it is shown its night music is the map music's clip: entering starts it
// at full volume and fades the day music out over fadeDuration, leaving fades the day music back in and the
// night music out, then stops it (stopped, never left paused, so nothing that resumes paused sounds can bring
// it back over a day screen). Half a second after entering, its character acts. Coming back to the map from
// a cartoon or game while it is shown (the map's channel is unmuted then) pauses the day music again, and
// leaving resumes it. It never fades its dark overlay in when left. Until the night music has loaded, and
// while the map music has none, entering leaves the music as it is.
class NightScreen : public MenuScreen {
public:
    using ConstructInject = engine::Deps<BackgroundMusic, AudioService, AppStateMachine>;

    NightCharacter* pomsy = nullptr;
    float _animDuration = 0.5f;

    void Construct(BackgroundMusic& backgroundMusic, AudioService& audioService, AppStateMachine& appStateMachine);

    engine::Task<> Enter(bool enableDark) override;
    engine::Task<> Exit(bool enableDark) override;

    const SoundClipHandle& NightBackMusic() const { return nightBackMusic_; }
    const SoundClipHandle& DefaultBackMusic() const { return defaultBackMusic_; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Task<> LoadNightMusic();
    void SwapToNightMusic();
    engine::Task<> SwapBack();
    engine::Task<> ShowCharacter();

    BackgroundMusic* backgroundMusic_ = nullptr;
    AudioService* audioService_ = nullptr;
    AppStateMachine* appStateMachine_ = nullptr;
    SoundClipHandle nightBackMusic_;
    SoundClipHandle defaultBackMusic_;
    bool swapped_ = false;
    engine::Subscription stateChanged_;
};

}  // namespace app
