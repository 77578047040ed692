#pragma once
#include <functional>

#include "engine/tasks/TimeKind.h"
#include "engine/tween/Tween.h"

namespace engine {

// Calls `callback` once `delay` seconds have passed, as a tween: Kill() cancels the call, Complete() makes it
// at once, and a target (SetTarget / SetLink) ties it to an object. By default the delay runs on real time,
// so it is not held up by the game's time scale (0 included); TimeKind::Scaled makes it follow game time. A
// delay of 0 calls on the tween's first step.
Tween DelayedCall(float delay, std::function<void()> callback, TimeKind kind = TimeKind::Unscaled);

}  // namespace engine
