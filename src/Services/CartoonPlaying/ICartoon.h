#pragma once
#include "engine/tasks/Task.h"

namespace app {

// One cartoon being played, part after part (made by the cartoon scene's container).
class ICartoon {
public:
    virtual ~ICartoon() = default;
    // Completes when the cartoon has ended: true when it played to its end, false when it was stopped.
    virtual engine::Task<bool> Play() = 0;
    virtual void Pause() = 0;
    virtual void Resume() = 0;
    virtual void Stop() = 0;
};

}  // namespace app
