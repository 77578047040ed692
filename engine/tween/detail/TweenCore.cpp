/*
 * Turns the time since a tween's delay into a loop number and a position within that loop, then
 * hands both to the virtual Render. The first GotoElapsed call runs Startup, then ResolveSpeed,
 * and only then divides time by `duration`, because until that point a speed-based tween still
 * holds a speed there.
 */
#include "engine/tween/detail/TweenCore.h"

#include <cmath>
#include <exception>

#include "engine/core/Log.h"

namespace engine::detail {

// `duration` changes meaning here, so the flag stops a second call from reading seconds as a
// speed: a distance of 10 at speed 5 becomes 2 seconds, once.
void TweenCore::ResolveSpeed() {
    if (!speedBased || speedResolved_) return;
    speedResolved_ = true;
    const float speed = duration;
    duration = speed > 0.0f ? SpeedDistance() / speed : 0.0f;
}

float TweenCore::LoopProgress(int64_t loop, double pos) const {
    const bool back = Backward(loop);
    if (duration <= 0.0f) return back ? 0.0f : 1.0f;
    const double local = back ? duration - pos : pos;
    return static_cast<float>(local / duration);
}

bool TweenCore::GotoElapsed(double e) {
    if (!started) {
        started = true;
        Startup();
        ResolveSpeed();
    }
    if (e < 0.0) e = 0.0;
    const double d = duration;
    int64_t loop = 0;
    double pos = 0.0;
    bool finished = false;
    if (d <= 0.0) {
        loop = loops > 0 ? loops - 1 : 0;
        pos = 0.0;
        finished = true;
        e = 0.0;
    } else if (loops >= 0 && e >= d * loops) {
        // With d = 2, loops = 3 and e = 7, this lands on loop 2 at pos 2, the end of the last
        // loop, not the start of a fourth.
        loop = loops > 0 ? loops - 1 : 0;
        pos = d;
        finished = true;
        e = d * loops;
    } else {
        // With d = 2 and e = 5, this is loop 2 at pos 1.
        loop = static_cast<int64_t>(std::floor(e / d));
        pos = e - static_cast<double>(loop) * d;
        if (pos < 0.0) pos = 0.0;
    }
    elapsed = e;
    Render(loop, pos);
    return finished;
}

void TweenCore::MarkDead(const std::function<void(TweenCore&)>& release) {
    if (dead) return;
    // Set before `release` runs, so a nested call returns at once and the slot is released only
    // once.
    dead = true;
    release(*this);
}

void InvokeCallback(const std::function<void()>& callback, const char* what) {
    if (!callback) return;
    try {
        callback();
    } catch (const std::exception& e) {
        Log::Error("A tween's {} callback failed: {}", what, e.what());
    } catch (...) {
        Log::Error("A tween's {} callback failed.", what);
    }
}

}  // namespace engine::detail
