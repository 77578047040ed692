#pragma once
#include "MiniGames/DefaultMiniGameLifeCycle.h"
#include "engine/di/Deps.h"
#include "engine/di/IInitializable.h"
#include "engine/di/Types.h"

namespace app {

class LeafsFactory;
class MemoriesLevel;
class MemoriesLevelSelector;

// The memory game: the child picks a difficulty and plays that one level, stage after stage, then the
// reward; in loop play after the first game the selector is skipped and the first level is played. One
// level per game: a second level start while one runs is ignored. Level data that cannot be played is
// logged and the game does not start (the close button still leads out).
class MemoriesMiniGameLifeCycle : public DefaultMiniGameLifeCycle, public engine::IInitializable {
public:
    using Inject = engine::Deps<AppStateMachine, IGiveFivePresenter, MemoriesLevelSelector, LeafsFactory,
                                IMiniGameLoopActivity, IMiniGameAnalytics, Transition>;
    using Interfaces = engine::Types<engine::IInitializable, engine::IDisposable, IMiniGameLifeCycle>;

    MemoriesMiniGameLifeCycle(AppStateMachine& appStateMachine, IGiveFivePresenter& giveFive,
                              MemoriesLevelSelector& memoriesLevelSelector, LeafsFactory& leafsFactory,
                              IMiniGameLoopActivity& miniGameLoopActivity, IMiniGameAnalytics& analyticsService,
                              Transition& viewTransition);

    MiniGameNames GameName() const override { return MiniGameNames::Memories; }

    void Initialize() override;
    void Dispose() override;

    engine::Task<> PlayLevel(MemoriesLevel* level);
    engine::Task<> PlayFirstLevel();

    bool IsStarted() const { return started_; }
    MemoriesLevel* CurrentLevel() const { return currentLevel_; }

private:
    bool LevelsArePlayable() const;

    MemoriesLevelSelector& memoriesLevelSelector_;
    LeafsFactory& leafsFactory_;
    MemoriesLevel* currentLevel_ = nullptr;
    bool started_ = false;
    engine::Subscription levelSelected_;
};

}  // namespace app
