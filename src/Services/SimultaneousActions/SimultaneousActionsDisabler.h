#pragma once
#include <vector>

#include "engine/tasks/Task.h"

namespace app {

// Lets one interface action through per frame: the first Resolve of a frame wins, and its frame time is
// held for FrameDelay frames (so at time scale 0, where the time stands still, it blocks for those frames).
class SimultaneousActionsDisabler {
public:
    static constexpr int FrameDelay = 3;

    // True when the caller may act now.
    bool Resolve();

private:
    engine::Task<> AddTime(double time);

    std::vector<double> times_;
};

}  // namespace app
