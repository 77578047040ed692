/*
 * Maps growing play time onto a clip and reports the events and cycle ends crossed in a step. It
 * keeps no state, so consecutive steps must share their boundary for each event to fire once.
 */
#include "engine/anim/ClipPlayhead.h"

#include <algorithm>
#include <cmath>

namespace engine {

float ClipPlayhead::ClipTime(const AnimationClip& clip, bool loop, double playTime) {
    double d = clip.duration;
    if (playTime <= 0.0 || d <= 0.0) return 0.0f;
    if (!loop) return static_cast<float>(std::min(playTime, d));
    // A 2 second clip at play time 5 shows 1; at exactly 4 it shows 0, not its end.
    return static_cast<float>(std::fmod(playTime, d));
}

bool ClipPlayhead::Walk(const AnimationClip& clip, bool loop, double from, double to,
                        const std::function<bool(const AnimationEvent&)>& onEvent,
                        const std::function<bool()>& onComplete) {
    if (to <= from) return true;
    const double d = clip.duration;
    if (d <= 0.0) {
        // A zero-length clip has nothing to pass but its start: once, or once per step when looping.
        if (from >= 0.0 && !loop) return true;
        for (auto& e : clip.events) {
            if (!onEvent(e)) return false;
        }
        return onComplete();
    }
    if (!loop) {
        for (auto& e : clip.events) {
            if (from < e.time && e.time <= to && !onEvent(e)) return false;
        }
        if (from < d && d <= to) return onComplete();
        return true;
    }
    // The last cycle may start exactly at `to`, so that its events at 0 fire. With d = 2 and a
    // step from 1.5 to 4, cycles 0 to 2 are visited and completions fire at 2 and 4.
    const auto first = static_cast<long long>(std::floor(std::max(from, 0.0) / d));
    const auto last = static_cast<long long>(std::floor(to / d));
    for (long long k = first; k <= last; ++k) {
        const double base = static_cast<double>(k) * d;
        for (auto& e : clip.events) {
            const double at = base + e.time;
            if (from < at && at <= to && !onEvent(e)) return false;
        }
        const double end = base + d;
        if (from < end && end <= to && !onComplete()) return false;
    }
    return true;
}

}  // namespace engine
