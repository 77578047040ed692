/*
 * Runs one question from setup to the right answer. Setup subscribes to the buttons and takes a
 * pooled clip for each answer, Preload opens those clips ahead of time, and Play waits while
 * isPlaying_ holds. Taps arrive separately in SelectAnswer, which plays the clip and either clears
 * isPlaying_, releasing Play, or shows the question again. handling_ admits one answer at a time,
 * and isShowing_ keeps the delayed voice quiet during an answer.
 */
#include "Cartoons/Interactives/Interactive.h"

#include <exception>
#include <functional>

#include "Cartoons/InteractiveClipNames.h"
#include "Services/Analytics/CartoonChooseActionEvent.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/Delay.h"
#include "engine/tasks/OperationCanceled.h"

namespace app {

void Interactive::Construct(VideoPlayer& videoPlayer, CartoonSelector& cartoonSelector,
                            AnalyticsService& analyticsService, InteractiveDataContainer& dataContainer,
                            ICartoonClips& clipsLoader, AudioService& audioService) {
    videoPlayer_ = &videoPlayer;
    cartoonSelector_ = &cartoonSelector;
    analyticsService_ = &analyticsService;
    dataContainer_ = &dataContainer;
    clipsLoader_ = &clipsLoader;
    audioService_ = &audioService;
}

// Before Play has run, the link covers only this object's life; Play replaces it with one that
// also follows the cartoon's token.
engine::CancellationToken Interactive::Token() {
    if (!linked_) linked_.emplace(engine::CancellationTokenSource::CreateLinked(std::vector<engine::CancellationToken>{DestroyToken()}));
    return linked_->Token();
}

void Interactive::Setup() {
    interactiveData_ = dataContainer_->GetInteractive(interactiveName);
    selections_.clear();
    for (AnswerButton* button : buttons) {
        selections_.push_back(button->OnSelected.Subscribe([this](Answers answer) { SelectAnswer(answer).Forget(); }));
    }
    // With isPlaying_ already false, a later Play finds nothing to wait for and the cartoon moves
    // on.
    if (interactiveData_.Name == InteractiveNames::None) {
        engine::Log::Error("The question {} has no data; it is skipped", ToString(interactiveName));
        isPlaying_ = false;
        return;
    }
    for (const auto& [answer, clip] : interactiveData_.AnswerClips) clips_.emplace_back(answer, videoPlayer_->GetClip(clip));
}

std::shared_ptr<CustomVideoClip> Interactive::ClipOf(Answers answer) const {
    for (const auto& [a, clip] : clips_)
        if (a == answer) return clip;
    return nullptr;
}

engine::Task<> Interactive::Preload() {
    engine::Ref<Interactive> self(this);
    engine::CancellationToken token = DestroyToken();
    co_await engine::DelayFrames(PreloadDelayFrames, token);
    if (!self) co_return;
    // Looping over a copy keeps the clips alive and the iteration valid whatever happens to the
    // object during a wait; self is checked after each one before members are used.
    auto clips = clips_;
    for (auto& [answer, clip] : clips) {
        try {
            co_await clip->Preload(token);
        } catch (const engine::OperationCanceled&) {
            throw;
        } catch (const std::exception& e) {
            // Played, the clip is opened anew; the answer's download in SelectAnswer fetches a removed file.
            engine::Log::Error("The answer clip {} does not open: {}", clip->Reference().path, e.what());
            if (self && clipsLoader_) {
                for (const auto& [a, name] : interactiveData_.AnswerClips)
                    if (a == answer) clipsLoader_->RemoveClip(name);
            }
        }
        if (!self) co_return;
    }
}

engine::Task<> Interactive::Play(engine::CancellationToken cancellationToken) {
    linked_.emplace(engine::CancellationTokenSource::CreateLinked(std::vector<engine::CancellationToken>{cancellationToken, DestroyToken()}));
    engine::CancellationToken token = linked_->Token();
    Show();
    // Not awaited, so the voice's delay runs beside the wait for the answer.
    TryPlayRepeatingAudioWithDelay().Forget();
    std::function<bool()> playing = [this] { return isPlaying_; };
    co_await engine::WaitWhile(playing, token);
}

// Handles a tap from the clip's download to its end. After a right answer handling_ stays set, so
// further taps are ignored; after a wrong one it is cleared once the question is back.
engine::Task<> Interactive::SelectAnswer(Answers answer) {
    if (handling_ || !isPlaying_) co_return;
    handling_ = true;
    engine::CancellationToken token = Token();
    TempBlockButtons().Forget();
    isShowing_ = true;
    std::shared_ptr<CustomVideoClip> clip = ClipOf(answer);
    currentClip_ = clip;
    engine::Log::Info("Select Answer");
    const bool right = answer == interactiveData_.CorrectAnswer;
    // Clearing isPlaying_ releases Play, which would otherwise wait for a clip that cannot come.
    if (!clip) {
        engine::Log::Error("The answer {} of {} has no clip; the question counts as answered", ToString(answer),
                           ToString(interactiveName));
        isShowing_ = false;
        isPlaying_ = false;
        co_return;
    }

    std::vector<ClipNames> answerClips = InteractiveClipNames::Of(interactiveName);
    if (!answerClips.empty()) {
        clipsLoader_->CancelDownload();
        co_await engine::Delay(1.0, token);
        engine::Log::Info("Select Answer Preload: {}", ToString(interactiveName));
        try {
            co_await clipsLoader_->LoadClips(answerClips, false);
        } catch (const engine::OperationCanceled&) {
            throw;
        } catch (const std::exception& e) {
            engine::Log::Error("The answer clips of {} cannot be downloaded: {}", ToString(interactiveName), e.what());
        }
    } else {
        engine::Log::Error("Error. There is no such key.");
    }

    engine::Log::Info("Select Answer 2");
    CustomVideoClip* raw = clip.get();
    std::function<bool()> preloading = [raw] { return raw->IsPreloading(); };
    // Preload may still be opening this very clip, so playing waits until that is over. The raw
    // pointer stays valid because the local clip shares ownership.
    co_await engine::WaitWhile(preloading, token);
    engine::Task<> play = clip->Play(token);
    // Completion counts too: a clip that fails before its first picture would otherwise hold this
    // wait forever. The question stays visible until then, and the failure itself surfaces at the
    // later await.
    std::function<bool()> shownOrOver = [raw, &play] { return raw->IsShowing() || play.IsCompleted(); };
    co_await engine::WaitUntil(shownOrOver, token);
    Hide();

    // A right answer is reported as its clip starts, a wrong one after its clip ends. With two
    // wrong answers and then the right one, the events carry 1, 2 and 2; right at the first try
    // carries 0.
    if (right) {
        analyticsService_->Send(CartoonChooseActionEvent(cartoonSelector_->SelectedCartoon(), answer, true, attemptCount_));
    } else {
        ++attemptCount_;
    }
    try {
        co_await play;
    } catch (const engine::OperationCanceled&) {
        throw;
    } catch (const std::exception& e) {
        engine::Log::Error("The answer clip {} cannot be played: {}", raw->Reference().path, e.what());
    }
    isShowing_ = false;
    if (right) {
        isPlaying_ = false;
        co_return;
    }
    analyticsService_->Send(CartoonChooseActionEvent(cartoonSelector_->SelectedCartoon(), answer, false, attemptCount_));
    Show();
    // Cleared before the voice speaks, so the child can answer again without hearing it out.
    handling_ = false;
    engine::Ref<Interactive> self(this);
    co_await PlayRepeatingAudio();
    // The voice takes no token, so the object's life and the cartoon's stop are checked by hand
    // before going on.
    if (!self || token.IsCancellationRequested()) co_return;
    co_await TryPlayRepeatingAudioWithDelay();
}

engine::Task<> Interactive::TempBlockButtons() {
    // Held as Refs because buttons may be destroyed during the delay; those are passed over when
    // the block is lifted.
    std::vector<engine::Ref<AnswerButton>> blocked(buttons.begin(), buttons.end());
    for (auto& b : blocked)
        if (b) b->SetTempBlock(true);
    // Not ended by the cartoon's stop: only the buttons' own end stops it.
    co_await engine::Delay(TempBlockSeconds, DestroyToken());
    for (auto& b : blocked)
        if (b) b->SetTempBlock(false);
}

engine::Task<> Interactive::PlayRepeatingAudio() {
    AudioName sound = dataContainer_->GetInteractiveSound(interactiveName);
    AudioService& audio = *audioService_;
    co_await audio.PlayLocalizedAndWait(sound, SoundSource::Default);
}

engine::Task<> Interactive::TryPlayRepeatingAudioWithDelay() {
    engine::CancellationToken token = Token();
    co_await engine::Delay(RepeatingAudioDelay, token);
    // An answer's clip began during the delay, so the voice stays silent rather than talk over it.
    if (isShowing_) co_return;
    co_await PlayRepeatingAudio();
}

void Interactive::Pause() {
    if (currentClip_) currentClip_->Pause();
}

void Interactive::Resume() {
    if (currentClip_) currentClip_->Resume();
}

// Clearing isPlaying_ also ends the wait in Play.
void Interactive::Stop() {
    if (currentClip_) currentClip_->Stop();
    isPlaying_ = false;
    ReleaseClips();
}

// The entries stay in clips_, so Release can reach a clip twice, as when OnDestroy follows Stop.
void Interactive::ReleaseClips() {
    for (auto& [answer, clip] : clips_)
        if (clip) clip->Release();
}

void Interactive::Show() { GetGameObject().SetActive(true); }

void Interactive::Hide() { GetGameObject().SetActive(false); }

}  // namespace app
