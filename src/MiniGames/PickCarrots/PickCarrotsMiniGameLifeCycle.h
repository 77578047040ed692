#pragma once
#include <random>
#include <vector>

#include "MiniGames/PickCarrots/PickCarrotsConfig.h"
#include "MiniGames/PickingBase/Bucket.h"
#include "MiniGames/PickingBase/ItemMover.h"
#include "MiniGames/PickingBase/ItemsContainer.h"
#include "MiniGames/PickingBase/PickLearning.h"
#include "MiniGames/PickingBase/PickMiniGameLifeCycle.h"
#include "Onboarding/Transition.h"
#include "Services/Audio/BackgroundMusic.h"
#include "Services/Language/LanguageService.h"
#include "engine/di/Deps.h"
#include "engine/di/Types.h"

namespace app {

// Carrot picking. A normal game: every carrot, the scene's music, the start voice alongside the tutorial
// (until it has once been played), the finish voice and the reward. The onboarding's game: three random
// carrots (never "Carrot (9)"), its own voice line, the tutorial every time, no music, no finish voice and
// no reward, and the curtain opens at the start and closes before the game hands back. After the win or a
// close no carrot can be pressed.
class PickCarrotsMiniGameLifeCycle final : public PickMiniGameLifeCycle {
public:
    static constexpr const char* ExcludedCarrotName = "Carrot (9)";
    static constexpr float OnboardingVoiceVolumeEnglish = 0.35f;
    static constexpr float OnboardingVoiceVolume = 0.8f;

    using Inject = engine::Deps<AppStateMachine, IGiveFivePresenter, Bucket, ItemsContainer, PickLearning,
                                AudioService, ItemMover, LanguageService, BackgroundMusic, IMiniGameAnalytics,
                                IMiniGameLoopActivity, Transition, PickCarrotsConfig>;
    using Interfaces = engine::Types<engine::IInitializable, engine::IDisposable, IMiniGameLifeCycle>;

    PickCarrotsMiniGameLifeCycle(AppStateMachine& appStateMachine, IGiveFivePresenter& giveFive, Bucket& bucket,
                                 ItemsContainer& itemsContainer, PickLearning& learning, AudioService& audioService,
                                 ItemMover& itemMover, LanguageService& languageService,
                                 BackgroundMusic& backgroundMusic, IMiniGameAnalytics& analyticsService,
                                 IMiniGameLoopActivity& miniGameLoopActivity, Transition& viewTransition,
                                 PickCarrotsConfig& pickCarrotsConfig);

    MiniGameNames GameName() const override { return MiniGameNames::PickCarrots; }
    AudioName StartAudio() const override { return AudioName::PickCarrots1; }
    AudioName FinishAudio() const override { return AudioName::PickCarrots3; }
    bool NeedToShowGiveFive() const override { return !pickCarrotsConfig_.IsOnboardingConfig(); }
    int ItemForFinishCount() const override;

    engine::Task<> Start() override;
    engine::Task<> Finish() override;
    engine::Task<> Close() override;

    void BlockAllItems();
    void DisableCarrotsForOnboarding();
    void SetRandomSeed(unsigned seed) { random_.seed(seed); }

protected:
    engine::Task<> ActionBeforeShowGiveFive() override;

private:
    LanguageService& languageService_;
    BackgroundMusic& backgroundMusic_;
    PickCarrotsConfig& pickCarrotsConfig_;
    bool finishing_ = false;
    std::mt19937 random_{std::random_device{}()};
};

}  // namespace app
