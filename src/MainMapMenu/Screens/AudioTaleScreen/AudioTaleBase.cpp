/*
 * Runs the player of an audio tale, from loading the narration in the current language to closing
 * the book again. Construct must supply the services before Initialize subscribes to the buttons,
 * the book and the language. An opened book leads through OpenAndPlay to Play, and the back button
 * leads to Close, which brings the map's music back. The coroutines share the two sound handles,
 * isOpened and a reload number, and check them again after waits, because a tap, a language change
 * or disposal can come in between.
 */
#include "MainMapMenu/Screens/AudioTaleScreen/AudioTaleBase.h"

#include "MainMapMenu/Screens/AudioTaleScreen/AudioTaleBook.h"
#include "MainMapMenu/Screens/AudioTaleScreen/AudioTaleMuteButton.h"
#include "MainMapMenu/Screens/AudioTaleScreen/AudioTalePauseButton.h"
#include "MainMapMenu/Screens/AudioTaleScreen/PlayAudioTaleButton.h"
#include <functional>

#include "engine/scene/Ref.h"
#include "engine/tasks/Delay.h"
#include "engine/tween/TransformTweens.h"

namespace app {

void AudioTaleBase::Construct(AudioService& audio, BackgroundMusic& music, LanguageService& language) {
    audioService = &audio;
    backgroundMusic = &music;
    languageService = &language;
}

void AudioTaleBase::Initialize() {
    if (playButton) playClicked_ = playButton->OnClicked.Subscribe([this] { TogglePlay(); });
    if (backButton) backClicked_ = backButton->Clicked.Subscribe([this] { Close().Forget(); });
    if (fastForwardButton) forwardClicked_ = fastForwardButton->OnClicked.Subscribe([this] { FastForward(); });
    if (rewindButton) rewindClicked_ = rewindButton->OnClicked.Subscribe([this] { Rewind(); });
    if (book) bookOpened_ = book->OnOpened.Subscribe([this] { OpenAndPlay().Forget(); });
    if (languageService) {
        languageChanged_ =
            languageService->OnLanguageChanged.Subscribe([this](Language language) { ReloadAudio(language).Forget(); });
    }
    // The player starts shrunk to nothing, and the first narration loads before the book is
    // opened; without a language service it is the English one.
    HideUI().Forget();
    ReloadAudio(languageService ? languageService->CurrentLanguage() : Language::EN).Forget();
}

void AudioTaleBase::Dispose() {
    // Makes a load still under way out of date, so ReloadAudio clears its clip instead of storing
    // it after the handles were emptied here.
    ++reloadSerial_;
    audioTaleSound.Clear();
    audioTaleSound = {};
    // Made and kept without autoClear: left alone, its pooled object would stay taken after the map goes.
    taleBackMusic.Clear();
    taleBackMusic = {};
    CancelStory();
    Unwire();
}

void AudioTaleBase::OnDestroy() {
    // After Dispose this changes nothing, as CancelStory tests for a source before cancelling it.
    CancelStory();
    Unwire();
}

void AudioTaleBase::Unwire() {
    playClicked_.Reset();
    backClicked_.Reset();
    forwardClicked_.Reset();
    rewindClicked_.Reset();
    bookOpened_.Reset();
    languageChanged_.Reset();
}

void AudioTaleBase::CancelStory() {
    if (_cancellationTokenSource) _cancellationTokenSource->Cancel();
    _cancellationTokenSource.reset();
}

engine::Task<> AudioTaleBase::ReloadAudio(Language) {
    engine::Ref<AudioTaleBase> self(this);
    // Each reload takes its own number. If reloads 2 and 3 overlap, number 2 finds 3 in
    // reloadSerial_ when its clip arrives and throws that clip away, whichever load finishes
    // first.
    const unsigned serial = ++reloadSerial_;
    // Read before the handle is emptied below; the name is needed at the end to release the old
    // narration.
    const std::string previous = audioTaleSound.Name();
    audioTaleSound.Stop();
    audioTaleSound.Clear();
    audioTaleSound = {};
    if (!audioService) co_return;
    // Loaded and left stopped: the language's narration, ready for the next play from its start.
    auto loaded = co_await audioService->GetLocalized(TaleAudioName(), SoundSource::MainMenu, false);
    if (!self || reloadSerial_ != serial) {
        // Gone, or a newer reload (another language change) took over meanwhile.
        loaded.Clear();
        co_return;
    }
    audioTaleSound = loaded;
    taleBackMusic.Stop();
    // A narration is minutes of sound: the one of the language left is not kept.
    if (!previous.empty() && previous != loaded.Name()) audioService->ReleaseSound(previous);
}

// Opens the player once the book is open: the map's music fades out, a pause follows, the controls
// appear, and the narration starts as soon as it is loaded.
engine::Task<> AudioTaleBase::OpenAndPlay() {
    OnOpenAndPlay.Raise();
    if (backgroundMusic) backgroundMusic->Fade(0.0f).Forget();
    co_await engine::Delay(delayBeforePlay, DestroyToken());
    // Open from here: should the narration still be loading, or never come, the back button must close
    // the book all the same rather than leave the map locked behind an empty player.
    isOpened = true;
    ShowUI().Forget();
    // Closing ends this wait as well as a loaded narration does, and the test after it keeps a
    // closed book silent.
    std::function<bool()> ready = [this] { return !isOpened || audioTaleSound.IsValid(); };
    co_await engine::WaitUntil(std::move(ready), DestroyToken());
    if (isOpened) Play(0.0f).Forget();
}

// Starts the narration at startTime, with the tale's background tune if enabled, and finishes when
// the narration's playback does. It does nothing while the narration is missing or already
// playing.
engine::Task<> AudioTaleBase::Play(float startTime) {
    engine::Ref<AudioTaleBase> self(this);
    if (!audioTaleSound || audioTaleSound.IsPlaying()) co_return;
    if (playButton) playButton->SetPauseIcon();
    if (enableBackMusic) {
        if (!taleBackMusic && audioService) {
            // Fetched on the first play and kept for later ones. The object may be gone when the
            // clip arrives, so self is checked before any member is touched.
            auto music = co_await audioService->GetSoundClip(AudioName::Sound_for_BedTimeStory, SoundSource::MainMenu,
                                                             false, false);
            if (!self) {
                music.Clear();
                co_return;
            }
            // Another play may have made it meanwhile.
            if (taleBackMusic)
                music.Clear();
            else
                taleBackMusic = music;
        }
        taleBackMusic.Play(1.0f, false, false).Forget();
    }
    // A language change may have dropped the narration while the music loaded.
    SoundClipHandle narration = audioTaleSound;
    if (!narration) co_return;
    // Held and awaited last, so that the seek, the mute icon and the story animation are dealt
    // with before the long wait.
    engine::Task<> playing = narration.Play(1.0f, false, false);
    // A start time of 0 makes no seek and leaves the position to the clip's own Play.
    if (startTime != 0.0f) narration.SetTime(startTime);
    isOpened = true;
    RefreshMuteButton();
    CancelStory();
    // A fresh source for each play, since CancelStory has dropped the last one. Linked to the
    // destroy token, it stops the animation on CancelStory or when the object is destroyed.
    _cancellationTokenSource.emplace(engine::CancellationTokenSource::CreateLinked({DestroyToken()}));
    StartStoryAnimation(_cancellationTokenSource->Token()).Forget();
    co_await std::move(playing);
}

// Does nothing here and ends at once.
engine::Task<> AudioTaleBase::StartStoryAnimation(engine::CancellationToken) { co_return; }

void AudioTaleBase::TogglePlay() {
    if (audioTaleSound.IsPlaying()) {
        // Pauses the narration alone; the background tune has its own switch in
        // ToggleBackTaleMusicPause.
        audioTaleSound.Pause();
        if (playButton) playButton->SetPlayIcon();
    } else {
        Play(0.0f).Forget();
    }
    if (taleBackMusic) RefreshMuteButton();
}

void AudioTaleBase::RefreshMuteButton() {
    if (enableBackMusic && muteButton) muteButton->ChangeSprite(taleBackMusic.IsPausing());
}

// Handles three states: a paused narration resumes and then jumps, a playing one just jumps, and a
// stopped one starts a step in. With a rewindStep of 10, that last case is Play(10).
void AudioTaleBase::FastForward() {
    if (!audioTaleSound) return;
    if (audioTaleSound.IsPausing()) {
        audioTaleSound.Resume();
        audioTaleSound.FastForward(rewindStep);
        if (playButton) playButton->SetPauseIcon();
    } else if (!audioTaleSound.IsPlaying()) {
        Play(rewindStep).Forget();
    } else {
        audioTaleSound.FastForward(rewindStep);
    }
}

void AudioTaleBase::Rewind() {
    if (!audioTaleSound) return;
    // A paused narration is resumed before the jump, so the button must change to its pause icon
    // too.
    if (audioTaleSound.IsPausing()) {
        audioTaleSound.Resume();
        if (playButton) playButton->SetPauseIcon();
    }
    audioTaleSound.Rewind(rewindStep);
}

// Returns whether the tune is paused after the switch, the same value RefreshMuteButton gives the
// button; with no tune to switch the answer is false.
bool AudioTaleBase::ToggleBackTaleMusicPause() {
    if (!enableBackMusic || !taleBackMusic) return false;
    if (taleBackMusic.IsPausing())
        taleBackMusic.Resume();
    else
        taleBackMusic.Pause();
    return taleBackMusic.IsPausing();
}

// The length test keeps the division from dividing by zero. At 30 of 120 the bar shows 0.25, and
// during a pause it keeps its last value.
void AudioTaleBase::Update() {
    if (progressBar && audioTaleSound.IsPlaying() && audioTaleSound.Lenght() > 0.0f)
        progressBar->SetProgress(audioTaleSound.Time() / audioTaleSound.Lenght());
}

engine::Task<> AudioTaleBase::ShowUI() {
    // Emptied before the player grows into view, so the last listening's progress does not show.
    if (progressBar) progressBar->SetProgress(0.0f);
    co_await engine::ScaleTo(PlayerRoot(), 1.0f, showUIDuration).Await(DestroyToken());
}

engine::Task<> AudioTaleBase::HideUI() {
    co_await engine::ScaleTo(PlayerRoot(), 0.0f, showUIDuration).Await(DestroyToken());
}

// Closes in order: the sounds fade while the controls shrink, then the book closes and is
// unblocked, and last the map's music returns.
engine::Task<> AudioTaleBase::Close() {
    // Still false during the delay in OpenAndPlay, so a press on the back button in that time does
    // nothing.
    if (!isOpened) co_return;
    engine::Ref<AudioTaleBase> self(this);
    if (enableBackMusic) taleBackMusic.FadeAndStop(0.0f, 1.0f).Forget();
    audioTaleSound.FadeAndStop(0.0f, 1.0f).Forget();
    CancelStory();
    co_await HideUI();
    if (book) {
        co_await book->Close();
        // The object may have been destroyed while the book was closing, and the lines below use
        // its members.
        if (!self) co_return;
        book->SetBlock(false);
    }
    if (backgroundMusic) backgroundMusic->Fade(1.0f).Forget();
    isOpened = false;
}

}  // namespace app
