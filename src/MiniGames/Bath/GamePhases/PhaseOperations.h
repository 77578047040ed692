#pragma once
#include <functional>

#include "engine/tasks/Task.h"

namespace app::bath {

// What the life cycle hands the phases: ending a drag of the tool and sending it home (completes 0.7 s
// later), and whether the tool's own picture stays hidden while it is dragged.
using DetachHandleItemOperation = std::function<engine::Task<>()>;
using SetDisableHandleItemStateOperation = std::function<void(bool)>;

}  // namespace app::bath
