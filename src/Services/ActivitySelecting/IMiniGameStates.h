#pragma once
#include "engine/tasks/Task.h"

namespace app {

// What the mini-game player needs of the application state machine: request the MiniGame state (the task
// completes when the change, scene load included, is done or was dropped) and tell whether it is current.
class IMiniGameStates {
public:
    virtual ~IMiniGameStates() = default;
    virtual engine::Task<> ChangeToMiniGame() = 0;
    virtual bool IsMiniGameCurrent() const = 0;
};

}  // namespace app
