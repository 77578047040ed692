#pragma once
#include "MiniGames/Bath/IBathTool.h"
#include "engine/tasks/Task.h"

namespace app::bath {

// Dressing: PlayDressing completes the first frame the tool is over the character, even while it is held;
// PlayPajamasSound completes once the sound has started.
class IDressing {
public:
    virtual ~IDressing() = default;
    virtual engine::Task<> PlayDressing(IBathTool& item) = 0;
    virtual engine::Task<> PlayPajamasSound() = 0;
};

}  // namespace app::bath
