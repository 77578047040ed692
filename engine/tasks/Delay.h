#pragma once
#include <functional>

#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TimeKind.h"

namespace engine {

// Frame-loop waits. Each resumes in the TaskContinuations phase of a later frame (WaitUntil/WaitWhile finish
// at once when their condition already holds). A cancelled token ends the wait with OperationCanceled.
// A scaled delay follows game time and never ends at time scale 0.
Task<> Delay(double seconds, CancellationToken token = {});
Task<> Delay(double seconds, TimeKind kind, CancellationToken token = {});
Task<> DelayFrames(int frames, CancellationToken token = {});
Task<> NextFrame(CancellationToken token = {});
Task<> WaitUntil(std::function<bool()> condition, CancellationToken token = {});
Task<> WaitWhile(std::function<bool()> condition, CancellationToken token = {});

}  // namespace engine
