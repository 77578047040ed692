/*
 * Builds a list of offsets in Startup, then walks it in Render at even steps, adding the
 * interpolated offset to the start value. Render relies on the zero at each end of the list: n
 * waypoints make n + 2 points and n + 1 segments.
 */
#include "engine/tween/detail/PathTween.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::detail {

void PathTween::Startup() {
    start_ = getter();
    // A vibrato of 10 over 0.25 s gives 2.5, which lround takes to 3 waypoints, hence five points
    // and four segments.
    const int n = std::max(1, static_cast<int>(std::lround(vibrato * static_cast<double>(duration))));
    points_.assign(1, Vector3{});
    points_.reserve(static_cast<size_t>(n) + 2);
    constexpr double deg = std::numbers::pi / 180.0;
    double first = 0.0;
    double angle = 0.0;
    if (kind == Kind::Shake && randomness > 0.0f && random) {
        first = std::uniform_real_distribution<double>(0.0, 360.0)(*random);
        angle = first;
    }
    for (int i = 0; i < n; ++i) {
        const float a = (kind == Kind::Punch || fadeOut) ? static_cast<float>(n - i) / static_cast<float>(n) : 1.0f;
        if (kind == Kind::Punch) {
            const float side = (i % 2 == 0) ? 1.0f : -elasticity;
            points_.push_back(strength * (a * side));
            continue;
        }
        if (i > 0) {
            double jitter = 0.0;
            if (randomness > 0.0f && random) {
                const double spread = mode == ShakeRandomness::Harmonic ? randomness * 0.5 : randomness;
                jitter = std::uniform_real_distribution<double>(-spread, spread)(*random);
            }
            // Harmonic measures from first, so jitter does not add up; Full turns on from the
            // previous angle and drifts.
            angle = mode == ShakeRandomness::Harmonic ? first + 180.0 * i + jitter : angle + 180.0 + jitter;
        }
        const float c = static_cast<float>(std::cos(angle * deg));
        const float s = static_cast<float>(std::sin(angle * deg));
        points_.push_back(Vector3{strength.x * c, strength.y * s, strength.z * c} * a);
    }
    points_.push_back(Vector3{});
}

void PathTween::Render(int64_t loop, double pos) {
    const float t = std::clamp(Eased(LoopProgress(loop, pos)), 0.0f, 1.0f);
    const size_t segments = points_.size() - 1;
    const float x = t * static_cast<float>(segments);
    // At t = 1, x equals segments; the cap picks the last segment with f = 1, which lands on the
    // closing zero.
    const size_t i = std::min(static_cast<size_t>(x), segments - 1);
    const float f = x - static_cast<float>(i);
    setter(start_ + Vector3::Lerp(points_[i], points_[i + 1], f));
}

}  // namespace engine::detail
