#pragma once
#include <vector>

#include "MiniGames/ColorSort/ColorSortLevelConfig.h"
#include "MiniGames/DefaultMiniGameLifeCycle.h"
#include "MiniGames/ISoundPlayer.h"
#include "Onboarding/Transition.h"
#include "Services/ActivitySelecting/IRandomGenerator.h"
#include "UI/Drag/DropLeniency.h"
#include "engine/di/Deps.h"
#include "engine/di/IInitializable.h"
#include "engine/di/Types.h"
#include "engine/haptics/IHaptics.h"

namespace app::color_sort {

class BackgroundController;
class CharactersContainer;
class ColorItem;
class ColorItemMover;
class ColorItemsContainer;
class ColorItemsFitter;
class ColorSortLearning;

// The colour sorting game (the size entry derives from it): after the tutorial, levels in order (a later
// game of the random loop plays one random level), each in waves of one item per category; an item dropped
// on its own character flies there and fades, any other drop shakes it back once, and the drop after a
// refused one is accepted, whatever item it is and wherever it lands. A placed wave brings the next, a placed
// level the next level 1 s later, the last level the reward 1 s + 1 s later. Closing the game ends the waits.
class ColorSortMiniGameLifeCycle : public DefaultMiniGameLifeCycle, public engine::IInitializable {
public:
    using Inject = engine::Deps<AppStateMachine, IGiveFivePresenter, ColorItemMover, ColorItemsContainer,
                                ColorItemsFitter, CharactersContainer, BackgroundController, ISoundPlayer,
                                engine::IHaptics, IMiniGameLoopActivity, IMiniGameAnalytics, Transition,
                                ColorSortLearning, ColorSortLevels, IRandomGenerator>;
    using Interfaces = engine::Types<engine::IInitializable, engine::IDisposable, IMiniGameLifeCycle>;
    static constexpr double LevelCompleteDelay = 1.0;
    static constexpr double FinishDelay = 1.0;

    ColorSortMiniGameLifeCycle(AppStateMachine& appStateMachine, IGiveFivePresenter& giveFive, ColorItemMover& mover,
                               ColorItemsContainer& itemsContainer, ColorItemsFitter& fitter,
                               CharactersContainer& charactersContainer, BackgroundController& background,
                               ISoundPlayer& audio, engine::IHaptics& haptics,
                               IMiniGameLoopActivity& miniGameLoopActivity, IMiniGameAnalytics& analyticsService,
                               Transition& viewTransition, ColorSortLearning& learning, ColorSortLevels& levels,
                               IRandomGenerator& random);

    MiniGameNames GameName() const override { return MiniGameNames::ColorSort; }

    void Initialize() override;
    void Dispose() override;
    engine::Task<> Start() override;
    engine::Task<> Finish() override;

    void LoadLevel();
    void SpawnWave();
    // The mover's drop handler: starts the handling and returns.
    void PutItem(ColorItem& item);
    engine::Task<> LevelComplete();

    bool IsLoopStarted() const;
    int CurrentLevel() const { return currentLevel_; }
    int PlacedCount() const { return placedCount_; }
    int WaveIndex() const { return waveIndex_; }
    bool WasWrong() const { return leniency_.NextIsForced(); }

private:
    engine::Task<> HandleDrop(engine::Ref<ColorItem> dropped);

    ColorItemMover& mover_;
    ColorItemsContainer& itemsContainer_;
    ColorItemsFitter& fitter_;
    CharactersContainer& charactersContainer_;
    BackgroundController& background_;
    ISoundPlayer& audio_;
    engine::IHaptics& haptics_;
    ColorSortLearning& learning_;
    ColorSortLevels& levels_;
    IRandomGenerator& random_;

    int currentLevel_ = 0;
    int placedCount_ = 0;
    int waveIndex_ = 0;
    const ColorSortLevelConfig* currentConfig_ = nullptr;
    // One for the whole game, not per item.
    DropLeniency leniency_;
    std::vector<engine::Subscription> subscriptions_;
    std::vector<engine::Subscription> itemSubscriptions_;
};

}  // namespace app::color_sort
