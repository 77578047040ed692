/*
 * Runs a sorting game from the tutorial to the reward, driven by drops. Initialize connects the
 * events and starts the game; Start picks the level, waits for the tutorial and calls LoadLevel,
 * which resets the counters and spawns the first wave. From then on the mover's OnDropped leads
 * through PutItem to HandleDrop, which counts placements and asks for the next wave or for
 * LevelComplete. The mover stays blocked while a drop is handled, so the counters change for one
 * drop at a time.
 */
#include "MiniGames/ColorSort/ColorSortMiniGameLifeCycle.h"

#include <stdexcept>

#include "Extensions/ListExtensions.h"
#include "MiniGames/ColorSort/BackgroundController.h"
#include "MiniGames/ColorSort/Character.h"
#include "MiniGames/ColorSort/CharactersContainer.h"
#include "MiniGames/ColorSort/ColorItem.h"
#include "MiniGames/ColorSort/ColorItemMover.h"
#include "MiniGames/ColorSort/ColorItemsContainer.h"
#include "MiniGames/ColorSort/ColorItemsFitter.h"
#include "MiniGames/ColorSort/ColorSortLearning.h"
#include "engine/tasks/Delay.h"

namespace app::color_sort {

ColorSortMiniGameLifeCycle::ColorSortMiniGameLifeCycle(
    AppStateMachine& appStateMachine, IGiveFivePresenter& giveFive, ColorItemMover& mover,
    ColorItemsContainer& itemsContainer, ColorItemsFitter& fitter, CharactersContainer& charactersContainer,
    BackgroundController& background, ISoundPlayer& audio, engine::IHaptics& haptics,
    IMiniGameLoopActivity& miniGameLoopActivity, IMiniGameAnalytics& analyticsService, Transition& viewTransition,
    ColorSortLearning& learning, ColorSortLevels& levels, IRandomGenerator& random)
    : DefaultMiniGameLifeCycle(appStateMachine, giveFive, analyticsService, miniGameLoopActivity, viewTransition),
      mover_(mover),
      itemsContainer_(itemsContainer),
      fitter_(fitter),
      charactersContainer_(charactersContainer),
      background_(background),
      audio_(audio),
      haptics_(haptics),
      learning_(learning),
      levels_(levels),
      random_(random) {
    // LoadLevel begins with level 0 or a random one, and an empty list has neither.
    if (levels_.empty()) throw std::invalid_argument("a sorting game needs at least one level");
}

void ColorSortMiniGameLifeCycle::Initialize() {
    // Subscribed before Start, because OnCreate is raised once per item and a later listener would
    // miss the first wave's clicks.
    subscriptions_.push_back(itemsContainer_.Factory().OnCreate.Subscribe([this](ColorItem& item) {
        itemSubscriptions_.push_back(item.OnClick.Subscribe([this](ColorItem& pressed) {
            // The click plays even when the mover refuses the drag.
            audio_.Play("Click", SoundSource::MiniGame);
            mover_.Drag(pressed);
        }));
    }));
    subscriptions_.push_back(mover_.OnDropped.Subscribe([this](ColorItem& item) { PutItem(item); }));
    Start().Forget();
}

void ColorSortMiniGameLifeCycle::Dispose() {
    subscriptions_.clear();
    itemSubscriptions_.clear();
    DefaultMiniGameLifeCycle::Dispose();
}

// The count is 0 during the loop's first game, so that game still plays the levels in order; later
// ones play a single random level.
bool ColorSortMiniGameLifeCycle::IsLoopStarted() const {
    return LoopActivity().IsLoopActive() && LoopActivity().GameFinishedCount() > 0;
}

engine::Task<> ColorSortMiniGameLifeCycle::Start() {
    DefaultMiniGameLifeCycle::Start().Forget();
    currentLevel_ = IsLoopStarted() ? random_.Range(0, static_cast<int>(levels_.size())) : 0;
    co_await learning_.Play(true);
    LoadLevel();
}

void ColorSortMiniGameLifeCycle::LoadLevel() {
    placedCount_ = 0;
    // A refusal at the end of the previous level must not make the first drop of this one count as
    // right.
    leniency_.Reset();
    waveIndex_ = 0;
    // SpawnWave reads this pointer and waveIndex_, so both are set before it is called.
    currentConfig_ = &levels_.at(static_cast<size_t>(currentLevel_));
    background_.SetBackground(currentConfig_->background);
    charactersContainer_.Clear();
    charactersContainer_.Spawn(*currentConfig_);
    SpawnWave();
}

void ColorSortMiniGameLifeCycle::SpawnWave() {
    // Also ends the level's supply: the last placement asks for one more wave, and this check
    // turns it down.
    if (!currentConfig_ || waveIndex_ >= currentConfig_->ItemsPerColor()) return;
    std::vector<ColorItem*> wave;
    for (const auto& [type, templates] : currentConfig_->items) {
        wave.push_back(&itemsContainer_.Create(templates.at(static_cast<size_t>(waveIndex_))));
    }
    // Items are created in category order, and the fitter places them by index, so shuffling here
    // is what varies their places.
    ListExtensions::Shuffle(wave, random_);
    fitter_.FitItems(wave);
    waveIndex_ += 1;
}

void ColorSortMiniGameLifeCycle::PutItem(ColorItem& item) { HandleDrop(engine::Ref<ColorItem>(&item)).Forget(); }

engine::Task<> ColorSortMiniGameLifeCycle::HandleDrop(engine::Ref<ColorItem> dropped) {
    ColorItem* item = dropped.Get();
    if (!item) co_return;
    // Held until the end of the handling, which includes LevelComplete's delay and the loading of
    // the next level.
    mover_.SetBlock(true);
    // Looked up by the item's type, not by where it was dropped, so a leniently accepted item also
    // flies to its own character.
    Character& character = charactersContainer_.Get(item->Type());
    if (leniency_.Judge(character.IsInside(*item)) == DropLeniency::Verdict::Refused) {
        audio_.Play("wrong_answer", SoundSource::MiniGame);
        haptics_.Play(engine::HapticPreset::Soft);
        co_await item->PlayWrongAnimation();
        co_await mover_.MoveToStart(*item);
    } else {
        audio_.Play("SmallWin", SoundSource::MiniGame);
        co_await mover_.MoveToCharacter(*item, character);
        item->PlayRightAnimation();
        placedCount_ += 1;
        // With 3 categories of 4 items and itemsPerWave 3, placements 3, 6 and 9 bring waves, and
        // placement 12 finds none left and completes the level.
        if (placedCount_ % currentConfig_->itemsPerWave == 0) SpawnWave();
        if (placedCount_ >= currentConfig_->TotalItems()) co_await LevelComplete();
    }
    mover_.SetBlock(false);
}

engine::Task<> ColorSortMiniGameLifeCycle::LevelComplete() {
    co_await engine::Delay(LevelCompleteDelay, Token());
    if (IsLoopStarted()) {
        Finish().Forget();
        co_return;
    }
    // After the last of 5 levels this becomes 5, one past the end, and the game finishes instead
    // of loading.
    currentLevel_ += 1;
    if (currentLevel_ < static_cast<int>(levels_.size())) {
        LoadLevel();
    } else {
        // Not awaited, so HandleDrop returns and unblocks the mover while the finish delay is
        // still running.
        Finish().Forget();
    }
}

engine::Task<> ColorSortMiniGameLifeCycle::Finish() {
    co_await engine::Delay(FinishDelay, Token());
    co_await DefaultMiniGameLifeCycle::Finish();
}

}  // namespace app::color_sort
