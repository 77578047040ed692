#pragma once
#include "MiniGames/IMiniGameLoopActivity.h"
#include "engine/di/Types.h"

namespace app {

// The loop's record until the mini-game loop service takes over: the loop is off unless switched on.
class StandInMiniGameLoopActivity final : public IMiniGameLoopActivity {
public:
    using Interfaces = engine::Types<IMiniGameLoopActivity>;

    bool IsLoopActive() const override { return loopActive; }
    int GameFinishedCount() const override { return finishedCount; }
    bool IsGameClosed() const override { return gameClosed; }
    void AddGameFinishedCount() override { ++finishedCount; }

    bool loopActive = false;
    int finishedCount = 0;
    bool gameClosed = false;
};

}  // namespace app
