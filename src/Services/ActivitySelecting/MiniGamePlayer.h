#pragma once
#include <map>
#include <set>
#include <vector>

#include "Common/MiniGameNames.h"
#include "Services/ActivitySelecting/IMiniGameStates.h"
#include "Services/ActivitySelecting/IRandomGenerator.h"
#include "Services/ActivitySelecting/MiniGameLoopActivity.h"
#include "Services/ActivitySelecting/MiniGameOrderConfig.h"
#include "Services/ActivitySelecting/MiniGameSelector.h"
#include "engine/di/Deps.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"

namespace app {

// Starts mini-games: one as a step of a cartoon, or from the map the chosen one and then random ones until
// the close flow switches the loop off. A draw avoids the game just played and games similar to it, prefers
// games not yet played in this run, and allows MissingElement at most twice per loop. An order list with no
// games ends the loop after its first game instead of drawing from nothing.
class MiniGamePlayer {
public:
    static constexpr int MaxMissingElementPerLoop = 2;

    using Inject = engine::Deps<MiniGameSelector, MiniGameLoopActivity, IMiniGameStates, MiniGameOrderConfig,
                                IRandomGenerator>;
    MiniGamePlayer(MiniGameSelector& selector, MiniGameLoopActivity& loopActivity, IMiniGameStates& states,
                   const MiniGameOrderConfig& orderConfig, IRandomGenerator& random);

    engine::Task<bool> PlayMiniGame(MiniGameNames miniGame, bool isCartoonPart = false);
    // Plays the game as one step of a cartoon and waits until the app has left the MiniGame state. The
    // wait ends with OperationCanceled when `lifetime` (the cartoon scene's) is cancelled first.
    engine::Task<bool> PlayMiniGameCartoonPart(MiniGameNames miniGame, engine::CancellationToken lifetime = {});
    engine::Task<bool> PlaySingleMiniGame(MiniGameNames miniGame);
    engine::Task<bool> PlayGameWithLoop(MiniGameNames miniGame);
    engine::Task<> PlayGamesInRandomLoop(MiniGameNames firstGame, bool needPlayFirstGame);

    // One draw; updates the draw history. None when the order list is empty.
    MiniGameNames GetRandomGame();
    static bool AreGamesSimilar(MiniGameNames game1, MiniGameNames game2);

    // For diagnostics and tests.
    const std::set<MiniGameNames>& PlayedGamesInSession() const { return playedGamesInSession_; }
    MiniGameNames LastPlayedGame() const { return lastPlayedGame_; }

private:
    engine::Task<> WaitWhileInMiniGame(engine::CancellationToken token = {});

    MiniGameSelector& selector_;
    MiniGameLoopActivity& loopActivity_;
    IMiniGameStates& states_;
    IRandomGenerator& random_;
    std::vector<MiniGameNames> allGames_;
    std::set<MiniGameNames> playedGamesInSession_;
    MiniGameNames lastPlayedGame_ = MiniGameNames::None;
    std::map<MiniGameNames, int> gamePlayCount_;
};

}  // namespace app
