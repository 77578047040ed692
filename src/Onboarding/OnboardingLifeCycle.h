#pragma once
#include <memory>

#include "ApplicationStateMachine/AppStateMachine.h"
#include "MiniGames/PickCarrots/PickCarrotsConfig.h"
#include "Onboarding/MediaReferencesContainer.h"
#include "Onboarding/OnboardingProgressBar.h"
#include "Onboarding/SkipButton.h"
#include "Onboarding/Transition.h"
#include "Services/ActivitySelecting/MiniGameLoopActivity.h"
#include "Services/ActivitySelecting/MiniGameSelector.h"
#include "Services/Analytics/AnalyticsService.h"
#include "Services/Analytics/FacebookEventSender.h"
#include "Services/Analytics/OnboardingScreenViewEvent.h"
#include "Services/Analytics/TenjinEventSender.h"
#include "Services/Audio/AudioService.h"
#include "Services/Audio/SoundClipHandle.h"
#include "Services/FirebaseServices/IInternetConnection.h"
#include "Services/Language/LanguageService.h"
#include "Services/SessionInfo/SessionInfoService.h"
#include "engine/di/Deps.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"
#include "engine/di/Types.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"
#include "engine/video/VideoPlayerComponent.h"

namespace app {

// The first-run introduction, started when the onboarding scene's container is built: the welcome, the
// music a second later, three slides (a video each; after the second one the carrot game in its onboarding
// mode), then the completion is saved, reported and the map follows. The skip button cuts the current slide
// short: a skipped video still counts as seen, a skip before the carrot game leaves the game out, a skip in
// the game closes it. Every wait ends with the scene, without touching what the scene took with it.
class OnboardingLifeCycle final : public engine::IInitializable,
                                  public engine::IDisposable,
                                  public std::enable_shared_from_this<OnboardingLifeCycle> {
public:
    using Inject = engine::Deps<AppStateMachine, LanguageService, IInternetConnection, SessionInfoService, AudioService,
                                AnalyticsService, MiniGameSelector, MiniGameLoopActivity, PickCarrotsConfig,
                                TenjinEventSender, FacebookEventSender, Transition, engine::VideoPlayerComponent,
                                MediaReferencesContainer, OnboardingProgressBar, SkipButton>;
    using Interfaces = engine::Types<engine::IInitializable, engine::IDisposable>;

    static constexpr float MusicDelay = 1.0f;

    OnboardingLifeCycle(AppStateMachine& appStateMachine, LanguageService& languageService,
                        IInternetConnection& internetConnection, SessionInfoService& sessionInfoService,
                        AudioService& audioService, AnalyticsService& analyticsService,
                        MiniGameSelector& miniGameSelector, MiniGameLoopActivity& miniGameLoopActivity,
                        PickCarrotsConfig& pickCarrotsConfig, TenjinEventSender& tenjinEventSender,
                        FacebookEventSender& facebookEventSender, Transition& transition,
                        engine::VideoPlayerComponent& videoPlayer, MediaReferencesContainer& mediaReferencesContainer,
                        OnboardingProgressBar& onboardingProgressBar, SkipButton& skipButton);

    void Initialize() override;
    void Dispose() override;

    engine::Task<> Play();
    engine::Task<> StartDelayBackgroundMusic(float delayTime);
    engine::Task<> PlayFirstSlide();
    engine::Task<> PlaySecondSlide();
    engine::Task<> PlayThirdSlide();
    engine::Task<> PlayMiniGame(engine::CancellationToken token);
    engine::Task<> PlayVideo(int videoIndex, engine::CancellationToken token, bool withOutTransition = true);
    void SendEvent(OnboardingScreenViewEvent::Values value);

    const SoundClipHandle& BackgroundMusic() const { return backgroundMusic_; }

private:
    struct Slide {
        OnboardingScreenViewEvent::Values analytics;
        int progress;
        int videoIndex;
        bool withOutTransition;
        // 1 to 3; the second slide is followed by the carrot game.
        int number;
    };

    engine::Task<> PlaySlide(Slide slide);
    void StopBackgroundMusic();
    void SendSlideCompleted(int number);
    bool Ended() const { return lifetime_.IsCancellationRequested(); }

    AppStateMachine& appStateMachine_;
    LanguageService& languageService_;
    IInternetConnection& internetConnection_;
    SessionInfoService& sessionInfoService_;
    AudioService& audioService_;
    AnalyticsService& analyticsService_;
    MiniGameSelector& miniGameSelector_;
    MiniGameLoopActivity& miniGameLoopActivity_;
    PickCarrotsConfig& pickCarrotsConfig_;
    TenjinEventSender& tenjinEventSender_;
    FacebookEventSender& facebookEventSender_;
    Transition& transition_;
    engine::VideoPlayerComponent& videoPlayer_;
    MediaReferencesContainer& mediaReferencesContainer_;
    OnboardingProgressBar& onboardingProgressBar_;
    SkipButton& skipButton_;

    SoundClipHandle backgroundMusic_;
    bool musicStopped_ = false;
    // Cancelled when the scene goes: every wait of the flow listens to it.
    engine::CancellationTokenSource lifetime_;
    engine::CancellationTokenSource music_;
};

}  // namespace app
