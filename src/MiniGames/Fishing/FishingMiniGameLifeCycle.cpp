/*
 * Runs the game from taps: Initialize checks the scene and subscribes to the sea's clicks, Start
 * plays the tutorial and fills the sea, and CheckFishCaught judges each tap. The flag
 * fishingAvailable_ lets one catch run at a time; it is cleared when a tap is taken and set again
 * once the next tap may be judged.
 */
#include "MiniGames/Fishing/FishingMiniGameLifeCycle.h"

#include <string>

#include "MiniGames/Fishing/Customer.h"
#include "MiniGames/Fishing/Fish.h"
#include "MiniGames/Fishing/FishFactory.h"
#include "MiniGames/Fishing/Fisher.h"
#include "MiniGames/Fishing/FishesProgressBar.h"
#include "MiniGames/Fishing/FishingLearning.h"
#include "MiniGames/Fishing/Sea.h"
#include "engine/core/Log.h"
#include "engine/scene/Ref.h"

namespace app::fishing {

FishingMiniGameLifeCycle::FishingMiniGameLifeCycle(
    AppStateMachine& appStateMachine, IGiveFivePresenter& giveFive, IMiniGameAnalytics& analyticsService,
    IMiniGameLoopActivity& miniGameLoopActivity, Transition& viewTransition, Sea& sea, Fisher& fisher,
    Customer& customer, FishesProgressBar& progressBar, FishFactory& fishFactory, AudioService& audioService,
    FishingLearning& fishingLearning, engine::IHaptics& haptics)
    : DefaultMiniGameLifeCycle(appStateMachine, giveFive, analyticsService, miniGameLoopActivity, viewTransition),
      sea_(sea),
      fisher_(fisher),
      customer_(customer),
      progressBar_(progressBar),
      fishFactory_(fishFactory),
      audioService_(audioService),
      fishingLearning_(fishingLearning),
      haptics_(haptics) {}

void FishingMiniGameLifeCycle::Initialize() {
    // The sea's limit is tested first, so no probe fish is made when it already fails.
    std::string problem = sea_.MaxFishCount < 1 ? "the sea's MaxFishCount " + std::to_string(sea_.MaxFishCount) +
                                                      " is below 1"
                                                : fishFactory_.Problem();
    if (!problem.empty()) {
        engine::Log::Error("The fishing game cannot start: {}", problem);
        Close().Forget();
        return;
    }
    // Subscribed before Start, because the tutorial's press arrives through this same event.
    taps_ = sea_.OnFishClicked.Subscribe([this](Fish& fish) { CheckFishCaught(fish).Forget(); });
    Start().Forget();
}

void FishingMiniGameLifeCycle::Dispose() {
    // Taps are dropped first, so none can start a catch while the base class is shutting down.
    taps_ = {};
    DefaultMiniGameLifeCycle::Dispose();
}

engine::Task<> FishingMiniGameLifeCycle::Start() {
    DefaultMiniGameLifeCycle::Start().Forget();
    bool learned = co_await fishingLearning_.Play(false);
    // DoPlay returns 1.5 s after its press, while that catch takes 1 + 2 s by default, so the bar
    // can be cleared before the tutorial's fish lands and the fish still counts.
    progressBar_.Clear();
    co_await sea_.Setup();
    // After the tutorial its catch asks for the next fish itself.
    if (!learned) customer_.UpdateWantedFish().Forget();
}

engine::Task<> FishingMiniGameLifeCycle::CheckFishCaught(Fish& fishRef) {
    if (!fishingAvailable_) co_return;
    fishingAvailable_ = false;
    engine::Ref<Fish> fish(fishRef);
    if (customer_.WantedFish() == fishRef.FishType()) {
        customer_.PlayRightAnimation();
        audioService_.Play(AudioName::TapOnFish, SoundSource::MiniGame).Forget();
        co_await fishRef.MoveToHook();
        co_await progressBar_.AddFish(*fish);
        // Only after AddFish, which flies this very fish and reads its picture on arrival.
        sea_.KillFish(*fish);
        if (progressBar_.IsFilled()) {
            Finish().Forget();
            // The flag stays false here, so taps after the winning catch are ignored.
            co_return;
        }
        // The new fish comes before the customer's next wish, so it can be the one asked for.
        sea_.CreateNewFish();
        fisher_.DoFishing().Forget();
        co_await customer_.UpdateWantedFish();
        // Set only after the new wish, so that no tap is judged against the old one.
        fishingAvailable_ = true;
    } else {
        haptics_.Play(engine::HapticPreset::Medium);
        fishingAvailable_ = true;
        audioService_.Play(AudioName::wrong_answer, SoundSource::MiniGame).Forget();
        co_await customer_.PlayWrongAnimation();
    }
}

}  // namespace app::fishing
