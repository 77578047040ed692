#pragma once
#include "MiniGames/Bath/IBathProgressBar.h"
#include "MiniGames/Bath/IBathTool.h"
#include "engine/core/Event.h"
#include "engine/tasks/Task.h"

namespace app::bath {

// Drying: completes at 80 % of the drying time spent blowing over the character; at once when it already
// runs. DryingStarted comes at most once per press, DryingStopped at every release while drying runs.
class IDrying {
public:
    virtual ~IDrying() = default;
    virtual engine::Task<> PlayDrying(IBathTool& item, IBathProgressBar& bar) = 0;
    virtual engine::Event<>& DryingStarted() = 0;
    virtual engine::Event<>& DryingStopped() = 0;
};

}  // namespace app::bath
