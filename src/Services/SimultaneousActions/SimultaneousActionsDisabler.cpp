/*
 * Grants an action only while the current frame time is not among the held ones, then holds it
 * until a delayed task removes it.
 */
#include "Services/SimultaneousActions/SimultaneousActionsDisabler.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/tasks/Delay.h"

namespace app {

bool SimultaneousActionsDisabler::Resolve() {
    double time = engine::Runtime::Current().GetTime().time;
    // Exact comparison works because calls within one frame read the same time.
    if (std::find(times_.begin(), times_.end(), time) != times_.end()) return false;
    AddTime(time).Forget();
    return true;
}

engine::Task<> SimultaneousActionsDisabler::AddTime(double time) {
    times_.push_back(time);
    co_await engine::DelayFrames(FrameDelay);
    if (auto it = std::find(times_.begin(), times_.end(), time); it != times_.end()) times_.erase(it);
}

}  // namespace app
