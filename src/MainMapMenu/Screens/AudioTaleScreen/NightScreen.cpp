#include "MainMapMenu/Screens/AudioTaleScreen/NightScreen.h"

#include "MainMapMenu/Screens/AudioTaleScreen/NightCharacter.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/Delay.h"

namespace app {

void NightScreen::Construct(BackgroundMusic& backgroundMusic, AudioService& audioService,
                            AppStateMachine& appStateMachine) {
    backgroundMusic_ = &backgroundMusic;
    audioService_ = &audioService;
    appStateMachine_ = &appStateMachine;
    LoadNightMusic().Forget();
}

engine::Task<> NightScreen::LoadNightMusic() {
    engine::Ref<NightScreen> self(this);
    // Loaded and not started: silent until the screen is entered.
    auto music = co_await audioService_->GetSoundClip(AudioName::AudioTaleBackground, SoundSource::MainMenu, true, false);
    if (!self) {
        music.Clear();
        co_return;
    }
    nightBackMusic_ = music;
}

void NightScreen::OnEnable() {
    if (!appStateMachine_) return;
    stateChanged_ = appStateMachine_->OnStateChanged.Subscribe([this](const ChangedStateData& data) {
        if (data.ActualState == ApplicationState::MainMenu && swapped_) defaultBackMusic_.Pause();
    });
}

void NightScreen::OnDisable() { stateChanged_.Reset(); }

void NightScreen::OnDestroy() {
    stateChanged_.Reset();
    // The map music stops its clip when the scene goes; while this screen holds the swap that clip is the
    // night music, and the day music would play on, silent, for the rest of the run.
    if (swapped_) defaultBackMusic_.Stop();
    // Played without autoClear, so it would keep its pooled object after the map goes.
    nightBackMusic_.Clear();
}

engine::Task<> NightScreen::Enter(bool enableDark) {
    SwapToNightMusic();
    ShowCharacter().Forget();
    co_await MenuScreen::Enter(enableDark);
}

void NightScreen::SwapToNightMusic() {
    if (!backgroundMusic_ || !nightBackMusic_ || !backgroundMusic_->Clip()) return;
    defaultBackMusic_ = backgroundMusic_->Clip();
    backgroundMusic_->ChangeSound(nightBackMusic_);
    nightBackMusic_.Play(1.0f, false, false).Forget();
    defaultBackMusic_.Fade(0.0f, fadeDuration).Forget();
    nightBackMusic_.Fade(1.0f, fadeDuration).Forget();
    swapped_ = true;
}

engine::Task<> NightScreen::ShowCharacter() {
    const int milliseconds = static_cast<int>(_animDuration * 1000.0f);
    co_await engine::Delay(milliseconds / 1000.0, DestroyToken());
    if (pomsy) pomsy->PlayAnimation();
}

engine::Task<> NightScreen::Exit(bool) {
    co_await MenuScreen::Exit(false);
    SwapBack().Forget();
}

engine::Task<> NightScreen::SwapBack() {
    if (!swapped_) co_return;
    swapped_ = false;
    engine::Ref<NightScreen> self(this);
    SoundClipHandle day = defaultBackMusic_;
    SoundClipHandle night = nightBackMusic_;
    if (backgroundMusic_) backgroundMusic_->ChangeSound(day);
    if (day.IsPausing()) day.Resume();
    day.Fade(1.0f, fadeDuration).Forget();
    co_await night.Fade(0.0f, fadeDuration);
    // Entered again while the night music faded: it plays on.
    if (self && self->swapped_) co_return;
    night.Stop();
}

}  // namespace app
