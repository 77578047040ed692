/*
 * Admits the game only with playable level data, then connects the selector to the play of one
 * level. Initialize checks the levels, subscribes to the selector and starts the base life cycle;
 * PlayLevel runs the chosen level and then calls Finish. started_ is not cleared here, so one life
 * cycle object plays one level.
 */
#include "MiniGames/Memories/MemoriesMiniGameLifeCycle.h"

#include "MiniGames/Memories/LeafsFactory.h"
#include "MiniGames/Memories/MemoriesLevel.h"
#include "MiniGames/Memories/MemoriesLevelSelector.h"
#include "engine/core/Log.h"

namespace app {

MemoriesMiniGameLifeCycle::MemoriesMiniGameLifeCycle(AppStateMachine& appStateMachine, IGiveFivePresenter& giveFive,
                                                     MemoriesLevelSelector& memoriesLevelSelector,
                                                     LeafsFactory& leafsFactory,
                                                     IMiniGameLoopActivity& miniGameLoopActivity,
                                                     IMiniGameAnalytics& analyticsService, Transition& viewTransition)
    : DefaultMiniGameLifeCycle(appStateMachine, giveFive, analyticsService, miniGameLoopActivity, viewTransition),
      memoriesLevelSelector_(memoriesLevelSelector),
      leafsFactory_(leafsFactory) {}

// Checks each difficulty up front, so a fault shows before the game begins and not when the child
// picks that level. It stops at the first fault and logs only that one.
bool MemoriesMiniGameLifeCycle::LevelsArePlayable() const {
    if (memoriesLevelSelector_.levels.empty()) {
        engine::Log::Error("{}: no levels, the game does not start", ToString(GameName()));
        return false;
    }
    for (const auto& [difficulty, level] : memoriesLevelSelector_.levels) {
        if (!level) {
            engine::Log::Error("{}: no level for {}, the game does not start", ToString(GameName()), ToString(difficulty));
            return false;
        }
        if (auto fault = level->FindDataFault(leafsFactory_)) {
            engine::Log::Error("{}: {}, the game does not start", ToString(GameName()), *fault);
            return false;
        }
    }
    return true;
}

void MemoriesMiniGameLifeCycle::Initialize() {
    // Returning here skips both the subscription and the base Start, so no press in the selector
    // can begin a level.
    if (!LevelsArePlayable()) {
        memoriesLevelSelector_.Hide();
        return;
    }
    levelSelected_ = memoriesLevelSelector_.OnLevelSelected.Subscribe(
        [this](MemoriesLevel& level) { PlayLevel(&level).Forget(); });
    DefaultMiniGameLifeCycle::Start().Forget();
    // FirstLevel is not null here, since LevelsArePlayable has refused an empty list and null
    // levels.
    if (LoopActivity().IsLoopMode()) PlayFirstLevel().Forget();
}

void MemoriesMiniGameLifeCycle::Dispose() {
    levelSelected_.Reset();
    DefaultMiniGameLifeCycle::Dispose();
}

engine::Task<> MemoriesMiniGameLifeCycle::PlayLevel(MemoriesLevel* level) {
    if (!level || started_) co_return;
    // Set before the wait, so that a second selection during play is turned away by the guard
    // above.
    started_ = true;
    currentLevel_ = level;
    memoriesLevelSelector_.Hide();
    co_await level->Play();
    Finish().Forget();
}

engine::Task<> MemoriesMiniGameLifeCycle::PlayFirstLevel() { return PlayLevel(memoriesLevelSelector_.FirstLevel()); }

}  // namespace app
