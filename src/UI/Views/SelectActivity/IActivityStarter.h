#pragma once
#include "Common/CartoonNames.h"
#include "Common/MiniGameNames.h"
#include "engine/tasks/Task.h"

namespace app {

// Starts what the select-activity view offers: a cartoon (stored and its state requested) or a mini-game
// from the map (with the random loop after it; completes with whether the game was started).
class IActivityStarter {
public:
    virtual ~IActivityStarter() = default;
    virtual void PlayCartoon(CartoonNames cartoon) = 0;
    virtual engine::Task<bool> PlayMiniGame(MiniGameNames miniGame) = 0;
};

}  // namespace app
