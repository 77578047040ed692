/*
 * Runs the onboarding as one chain of coroutines: Play awaits three slides, PlaySlide wraps each
 * in its own skip source, and PlayVideo and PlayMiniGame do the waiting. A skip and the end of the
 * scene both arrive as OperationCanceled. Each level tells them apart by its token and Ended(): a
 * skip is absorbed and the flow goes on, anything else is thrown on and stops Play before
 * completion is saved. The music runs beside the slides under its own source.
 */
#include "Onboarding/OnboardingLifeCycle.h"

#include <exception>
#include <functional>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/Delay.h"
#include "engine/tasks/OperationCanceled.h"

namespace app {

using Screen = OnboardingScreenViewEvent::Values;

OnboardingLifeCycle::OnboardingLifeCycle(
    AppStateMachine& appStateMachine, LanguageService& languageService, IInternetConnection& internetConnection,
    SessionInfoService& sessionInfoService, AudioService& audioService, AnalyticsService& analyticsService,
    MiniGameSelector& miniGameSelector, MiniGameLoopActivity& miniGameLoopActivity,
    PickCarrotsConfig& pickCarrotsConfig, TenjinEventSender& tenjinEventSender,
    FacebookEventSender& facebookEventSender, Transition& transition, engine::VideoPlayerComponent& videoPlayer,
    MediaReferencesContainer& mediaReferencesContainer, OnboardingProgressBar& onboardingProgressBar,
    SkipButton& skipButton)
    : appStateMachine_(appStateMachine),
      languageService_(languageService),
      internetConnection_(internetConnection),
      sessionInfoService_(sessionInfoService),
      audioService_(audioService),
      analyticsService_(analyticsService),
      miniGameSelector_(miniGameSelector),
      miniGameLoopActivity_(miniGameLoopActivity),
      pickCarrotsConfig_(pickCarrotsConfig),
      tenjinEventSender_(tenjinEventSender),
      facebookEventSender_(facebookEventSender),
      transition_(transition),
      videoPlayer_(videoPlayer),
      mediaReferencesContainer_(mediaReferencesContainer),
      onboardingProgressBar_(onboardingProgressBar),
      skipButton_(skipButton) {}

// The flow is detached, so Initialize does not wait for the slides.
void OnboardingLifeCycle::Initialize() { Play().Forget(); }

void OnboardingLifeCycle::Dispose() {
    // Cancelled first, so that Ended() is already true for any wait that wakes up because of it.
    lifetime_.Cancel();
    // The music belongs to the onboarding: it never plays on over the scene that follows.
    StopBackgroundMusic();
}

engine::Task<> OnboardingLifeCycle::Play() {
    // Held in the coroutine's frame, this keeps the object and its members alive across the waits
    // even if the container lets go of it. It requires the object to be owned by a shared_ptr.
    auto keep = shared_from_this();
    SendEvent(Screen::welcome_screen);
    tenjinEventSender_.OnboardingOpened();
    StartDelayBackgroundMusic(MusicDelay).Forget();

    // A skipped slide returns normally and the next one starts; a cancellation thrown from here
    // leaves Play, so nothing below is saved or reported.
    co_await PlayFirstSlide();
    co_await PlaySecondSlide();
    co_await PlayThirdSlide();

    skipButton_.GetGameObject().SetActive(false);
    if (internetConnection_.HasConnection()) facebookEventSender_.LogCompletedTutorial();
    sessionInfoService_.CompleteOnboardingAndSave();
    tenjinEventSender_.OnboardingCompleted();
    StopBackgroundMusic();
    co_await appStateMachine_.ChangeState(ApplicationState::MainMenu);
}

engine::Task<> OnboardingLifeCycle::StartDelayBackgroundMusic(float delayTime) {
    auto keep = shared_from_this();
    // The wait listens to music_, which StopBackgroundMusic cancels both at the flow's end and on
    // disposal. A flow over within the delay therefore never starts the music.
    co_await engine::Delay(delayTime, music_.Token());
    float volume = languageService_.CurrentLanguage() == Language::EN ? 0.15f : 0.45f;
    SoundClipHandle clip =
        co_await audioService_.Play(AudioName::OnboardingBackground, SoundSource::Default, true, volume, false, true);
    backgroundMusic_ = clip;
    // The flow ended (or the scene went) while the music was loading.
    if (musicStopped_) backgroundMusic_.Stop();
}

void OnboardingLifeCycle::StopBackgroundMusic() {
    // The flag covers a clip that is still loading: that call takes no token, so
    // StartDelayBackgroundMusic checks the flag once it has the handle.
    musicStopped_ = true;
    music_.Cancel();
    backgroundMusic_.Stop();
}

engine::Task<> OnboardingLifeCycle::PlayFirstSlide() {
    // The only slide without PlayOut: no earlier slide has run PlayIn. The Slide is passed by
    // value, so the coroutine owns its copy after this function returns.
    return PlaySlide({Screen::cartoon_screen, 0, 0, false, 1});
}

engine::Task<> OnboardingLifeCycle::PlaySecondSlide() {
    return PlaySlide({Screen::minigames_screen, 1, 1, true, 2});
}

engine::Task<> OnboardingLifeCycle::PlayThirdSlide() {
    return PlaySlide({Screen::bedtime_screen, 2, 2, true, 3});
}

engine::Task<> OnboardingLifeCycle::PlaySlide(Slide slide) {
    auto keep = shared_from_this();
    // The scene may have gone between two slides; this stops the flow before it touches the button
    // or the bar.
    if (Ended()) throw engine::OperationCanceled();
    // Linked to lifetime_, so the token is cancelled by a skip and by the scene's end alike. That
    // is why Ended() has to be asked as well.
    auto skip = engine::CancellationTokenSource::CreateLinked({lifetime_.Token()});
    engine::CancellationTokenSource* source = &skip;
    std::function<void()> cancel = [source] { source->Cancel(); };
    // The handler points at the local source, so the subscription must not outlive it. It is
    // declared later and thus destroyed first, also when an exception leaves the function.
    engine::Subscription skipped = skipButton_.OnSkip.Subscribe(cancel);
    engine::CancellationToken token = skip.Token();
    bool canceled = false;
    try {
        SendEvent(slide.analytics);
        onboardingProgressBar_.SetProgress(slide.progress);
        co_await PlayVideo(slide.videoIndex, token, slide.withOutTransition);
        SendSlideCompleted(slide.number);
        if (slide.number == 2) {
            // PlayVideo returns normally after a skip. Skipping the second video thus still
            // reports slide 2, then throws here, is caught below with Ended() false, and the flow
            // moves on to slide 3 without the game.
            if (token.IsCancellationRequested()) throw engine::OperationCanceled();
            co_await PlayMiniGame(token);
            tenjinEventSender_.OnboardingScreen3Completed();
        }
    } catch (const engine::OperationCanceled&) {
        canceled = true;
    }
    skipped.Reset();
    if (canceled) {
        // Only a cancelled token with the scene still alive means a skip; any other cancellation
        // ends the whole flow.
        if (Ended() || !token.IsCancellationRequested()) throw engine::OperationCanceled();
        engine::Log::Info("PlayFirstSlide canceled.");
    }
}

void OnboardingLifeCycle::SendSlideCompleted(int number) {
    if (number == 1) tenjinEventSender_.OnboardingScreen1Completed();
    if (number == 2) tenjinEventSender_.OnboardingScreen2Completed();
    // The carrot game is the third step.
    if (number == 3) tenjinEventSender_.OnboardingScreen4Completed();
}

engine::Task<> OnboardingLifeCycle::PlayMiniGame(engine::CancellationToken token) {
    auto keep = shared_from_this();
    // Set before the state change so the game starts in its onboarding mode; both the normal end
    // and a cancelled one put the default back.
    pickCarrotsConfig_.SetOnboarding();
    // A game left earlier through the close flow leaves the closed mark set, which would stop this game's
    // finish before it hands back.
    miniGameLoopActivity_.SetGameClosedState(false);
    miniGameSelector_.Select(MiniGameNames::PickCarrots);
    bool canceled = false;
    try {
        co_await appStateMachine_.ChangeState(ApplicationState::MiniGame);
        // ChangeState is given no token, so the end of the scene has to be checked by hand after
        // it.
        if (Ended()) throw engine::OperationCanceled();
        SendEvent(Screen::carrot_game);
        AppStateMachine* machine = &appStateMachine_;
        std::function<bool()> inGame = [machine] { return machine->CurrentState() == ApplicationState::MiniGame; };
        // Leaving the MiniGame state is the only sign of the game's end used here, whatever caused
        // it.
        co_await engine::WaitWhile(inGame, token);
    } catch (const engine::OperationCanceled&) {
        // C++ allows no co_await inside a catch handler, so the cancellation is only noted and the
        // state change happens below.
        canceled = true;
    }
    if (canceled) {
        if (Ended() || !token.IsCancellationRequested()) {
            pickCarrotsConfig_.SetDefault();
            throw engine::OperationCanceled();
        }
        engine::Log::Info("PlayMiniGame canceled.");
        // The skip may arrive when the game is already on its way out; the state is changed only
        // if the game is still current.
        if (appStateMachine_.CurrentState() == ApplicationState::MiniGame)
            co_await appStateMachine_.ChangeState(ApplicationState::Onboarding);
    }
    pickCarrotsConfig_.SetDefault();
}

engine::Task<> OnboardingLifeCycle::PlayVideo(int videoIndex, engine::CancellationToken token,
                                              bool withOutTransition) {
    auto keep = shared_from_this();
    bool canceled = false;
    // A video the app does not ship, or one that cannot be played, counts as skipped.
    bool unplayable = false;
    std::exception_ptr error;
    try {
        std::optional<std::string> video = mediaReferencesContainer_.GetVideo(videoIndex);
        // The Ref tests false once the player is destroyed, so the conditions below can outlive
        // the scene's player without touching it.
        engine::Ref<engine::VideoPlayerComponent> player(videoPlayer_);
        if (video) {
            videoPlayer_.OpenShipped(*video, true);
            // A destroyed or failed player also ends this wait, which would otherwise last until a
            // cancellation, since such a player never starts.
            std::function<bool()> started = [player] { return !player || player->IsPlaying() || player->HasFailed(); };
            co_await engine::WaitUntil(started, token);
            if (!player || player->HasFailed()) engine::Log::Error("The onboarding video {} cannot be played", *video);
        }
        unplayable = !video || !player || player->HasFailed();
        if (!unplayable) {
            // Not awaited: the transition plays out while the video is already running.
            if (withOutTransition) transition_.PlayOut().Forget();
            std::function<bool()> ended = [player] { return !player || player->IsFinished() || player->HasFailed(); };
            co_await engine::WaitUntil(ended, token);
        }
    } catch (const engine::OperationCanceled&) {
        canceled = true;
    } catch (...) {
        // Kept rather than thrown at once, so the transition and CloseMedia still run before the
        // error goes on to the caller. If the scene has ended, OperationCanceled takes its place.
        error = std::current_exception();
    }
    // Only the skip button's cancellation is a skip; any other (the scene or the app going) ends the flow.
    if (Ended() || (canceled && !token.IsCancellationRequested())) throw engine::OperationCanceled();
    if (canceled || unplayable) engine::Log::Info("PlayVideo canceled.");
    // Awaited without the skip token, so a skipped or unplayable video gets the same closing
    // transition, and the media is closed only after it.
    co_await transition_.PlayIn();
    videoPlayer_.CloseMedia();
    if (error) std::rethrow_exception(error);
}

void OnboardingLifeCycle::SendEvent(OnboardingScreenViewEvent::Values value) {
    analyticsService_.Send(OnboardingScreenViewEvent(value));
}

}  // namespace app
