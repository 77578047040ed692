/*
 * Runs the carrot game on top of the shared picking flow, with a shorter onboarding variant chosen
 * by PickCarrotsConfig. Start lifts the curtain, plays the opening voice and hands over to the
 * tutorial. Finish and Close both block the items, bring the curtain in during onboarding, and
 * then let the base class do the rest. After each wait for the curtain the scene's token is
 * checked, so a cancelled scene ends the method there.
 */
#include "MiniGames/PickCarrots/PickCarrotsMiniGameLifeCycle.h"

#include <algorithm>

#include "MiniGames/PickingBase/PickedItem.h"
#include "engine/scene/GameObject.h"

namespace app {

PickCarrotsMiniGameLifeCycle::PickCarrotsMiniGameLifeCycle(
    AppStateMachine& appStateMachine, IGiveFivePresenter& giveFive, Bucket& bucket, ItemsContainer& itemsContainer,
    PickLearning& learning, AudioService& audioService, ItemMover& itemMover, LanguageService& languageService,
    BackgroundMusic& backgroundMusic, IMiniGameAnalytics& analyticsService,
    IMiniGameLoopActivity& miniGameLoopActivity, Transition& viewTransition, PickCarrotsConfig& pickCarrotsConfig)
    : PickMiniGameLifeCycle(appStateMachine, giveFive, bucket, itemsContainer, learning, audioService, itemMover,
                            miniGameLoopActivity, analyticsService, viewTransition),
      languageService_(languageService),
      backgroundMusic_(backgroundMusic),
      pickCarrotsConfig_(pickCarrotsConfig) {}

// Onboarding takes its own goal, 3 unless changed, and DisableCarrotsForOnboarding leaves at most
// that many carrots on the scene.
int PickCarrotsMiniGameLifeCycle::ItemForFinishCount() const {
    if (pickCarrotsConfig_.IsOnboardingConfig()) return pickCarrotsConfig_.OnboardingItemsForFinishCount;
    return PickMiniGameLifeCycle::ItemForFinishCount();
}

engine::Task<> PickCarrotsMiniGameLifeCycle::Start() {
    engine::CancellationToken scene = SceneToken();
    InvokeOnStart();
    // Only in an active loop with at least one finished game is the curtain awaited here, so the
    // voice starts after it has lifted.
    if (LoopActivity().IsLoopActive() && LoopActivity().GameFinishedCount() >= 1) {
        co_await ViewTransition().PlayOut();
        scene.ThrowIfCancellationRequested();
    }
    bool onboarding = pickCarrotsConfig_.IsOnboardingConfig();
    if (onboarding) {
        DisableCarrotsForOnboarding();
        float volume = languageService_.CurrentLanguage() == Language::EN ? OnboardingVoiceVolumeEnglish
                                                                           : OnboardingVoiceVolume;
        // Voice and curtain are started without waiting, so the tutorial below begins alongside
        // them.
        audioService_.PlayLocalized(AudioName::OnboardingMinigame, SoundSource::MiniGame, false, volume).Forget();
        ViewTransition().PlayOut().Forget();
    } else {
        audioService_.PlayLocalizedAndWait(StartAudio(), SoundSource::MiniGame).Forget();
        backgroundMusic_.Play().Forget();
    }
    co_await learning_.Play(onboarding);
}

// Draws the onboarding's carrots at random and switches off all others, including the excluded
// one, which never becomes a candidate.
void PickCarrotsMiniGameLifeCycle::DisableCarrotsForOnboarding() {
    std::vector<PickedItem*> candidates;
    for (auto* item : itemsContainer_.Items()) {
        if (item->GetGameObject().Name() != ExcludedCarrotName) candidates.push_back(item);
    }
    std::vector<PickedItem*> chosen;
    // Stops early when candidates run out: with a count of 3 and two candidates, both are chosen.
    // The same check keeps size() - 1 from wrapping around on an empty list.
    for (int i = 0; i < pickCarrotsConfig_.OnboardingItemsForFinishCount && !candidates.empty(); ++i) {
        std::uniform_int_distribution<size_t> pick(0, candidates.size() - 1);
        size_t at = pick(random_);
        chosen.push_back(candidates[at]);
        // A drawn carrot leaves the list, so it cannot be drawn twice and take up two of the
        // places.
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(at));
    }
    for (auto* item : itemsContainer_.Items()) {
        if (std::find(chosen.begin(), chosen.end(), item) == chosen.end()) item->GetGameObject().SetActive(false);
    }
}

void PickCarrotsMiniGameLifeCycle::BlockAllItems() {
    for (auto* item : itemsContainer_.Items()) item->SetBlock(true);
}

engine::Task<> PickCarrotsMiniGameLifeCycle::Finish() {
    engine::CancellationToken scene = SceneToken();
    // Set before the first wait, so a Close that arrives while the curtain is moving returns at
    // once.
    finishing_ = true;
    BlockAllItems();
    if (pickCarrotsConfig_.IsOnboardingConfig()) {
        co_await ViewTransition().PlayIn();
        scene.ThrowIfCancellationRequested();
    }
    co_await PickMiniGameLifeCycle::Finish();
}

engine::Task<> PickCarrotsMiniGameLifeCycle::Close() {
    // The win has begun: the game leaves by itself.
    if (finishing_ || IsFinishing()) co_return;
    engine::CancellationToken scene = SceneToken();
    // Blocked before the curtain moves, so no carrot can be pulled while the game is leaving.
    BlockAllItems();
    if (pickCarrotsConfig_.IsOnboardingConfig()) {
        co_await ViewTransition().PlayIn();
        scene.ThrowIfCancellationRequested();
    }
    co_await PickMiniGameLifeCycle::Close();
}

// The onboarding skips the base class's step before the give-five; a normal game runs it
// unchanged.
engine::Task<> PickCarrotsMiniGameLifeCycle::ActionBeforeShowGiveFive() {
    if (pickCarrotsConfig_.IsOnboardingConfig()) co_return;
    co_await PickMiniGameLifeCycle::ActionBeforeShowGiveFive();
}

}  // namespace app
