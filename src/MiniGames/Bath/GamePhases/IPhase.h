#pragma once
#include "engine/tasks/Task.h"

namespace app::bath {

// One step of the bath routine.
class IPhase {
public:
    virtual ~IPhase() = default;
    virtual engine::Task<> ExecuteAsync() = 0;
};

}  // namespace app::bath
