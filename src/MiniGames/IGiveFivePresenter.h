#pragma once
#include "MiniGames/MiniGameNames.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"

namespace app {

// Shows the give-five reward with the character configured for `game`, closing any open view first.
// Completes when the reward view is gone; ends with OperationCanceled when `token` fires, so a caller whose
// scene is unloading is never resumed normally. Throws when the game has no reward character.
class IGiveFivePresenter {
public:
    virtual ~IGiveFivePresenter() = default;
    virtual engine::Task<> ShowGiveFive(MiniGameNames game, engine::CancellationToken token) = 0;
};

}  // namespace app
