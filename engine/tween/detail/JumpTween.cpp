/*
 * Moves a Vector3 along a straight line fixed in Startup, with Render adding the hop height to y.
 */
#include "engine/tween/detail/JumpTween.h"

#include <algorithm>
#include <cmath>

namespace engine::detail {

void JumpTween::Startup() {
    start_ = getter();
    end_ = relative ? start_ + endValue : endValue;
}

float JumpTween::SpeedDistance() const {
    Vector3 from = started ? start_ : getter();
    return Vector3::Distance(from, started ? end_ : (relative ? from + endValue : endValue));
}

void JumpTween::Render(int64_t loop, double pos) {
    const float t = Eased(LoopProgress(loop, pos));
    const int hops = std::max(1, jumps);
    // Clamped here but not in the Lerp, so an overshooting ease passes end_ without another hop.
    // With 2 jumps, t = 0.25 gives h = 0.5, the top of the first hop.
    const float h = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(hops);
    float f = h - std::floor(h);
    if (h >= static_cast<float>(hops)) f = 0.0f;
    Vector3 p = Vector3::Lerp(start_, end_, t);
    p.y += 4.0f * power * f * (1.0f - f);
    setter(p);
}

}  // namespace engine::detail
