#pragma once
#include <functional>
#include <random>
#include <vector>

#include "engine/core/Vector3.h"
#include "engine/tween/ShakeRandomness.h"
#include "engine/tween/detail/TweenCore.h"

namespace engine::detail {

// Shakes and punches: an offset from the start value that runs through a list of waypoints and back to zero,
// so the value always ends where it started. The waypoints are made on the first render.
//
// Both use N = max(1, round(vibrato * duration)) waypoints, reached at equal steps of t = 1 / (N + 1), with
// straight segments between them (the path is 0, w0, ..., wN-1, 0). Amplitudes fall linearly,
// a_i = (N - i) / N, for a punch always and for a shake when it fades out (else a_i = 1).
// - Shake: w_i = a_i * (S.x cos(th_i), S.y sin(th_i), S.z cos(th_i)) for strength S. With no randomness
//   th_0 = 0 and every step turns by 180 degrees (a plain back-and-forth along the strength). With
//   randomness r (degrees): th_0 is uniform in [0, 360), and Full turns th_i = th_i-1 + 180 + U(-r, r),
//   Harmonic keeps th_i = th_0 + 180 i + U(-r/2, r/2).
// - Punch: w_i = a_i * P for even i and -a_i * elasticity * P for odd i, with punch vector P: it overshoots
//   to the other side by `elasticity` (0: never passes the start, 1: swings as far back as out).
class PathTween final : public TweenCore {
public:
    enum class Kind { Shake, Punch };

    PathTween(Kind kind_, std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 strength_,
              int vibrato_, std::mt19937* random_)
        : kind(kind_), getter(std::move(get)), setter(std::move(set)), strength(strength_), vibrato(vibrato_),
          random(random_) {}

    Kind kind;
    std::function<Vector3()> getter;
    std::function<void(Vector3)> setter;
    Vector3 strength;
    int vibrato;
    float randomness = 0.0f;
    bool fadeOut = true;
    ShakeRandomness mode = ShakeRandomness::Full;
    float elasticity = 1.0f;
    std::mt19937* random;

    const std::vector<Vector3>& Waypoints() const { return points_; }

protected:
    void Startup() override;
    void Render(int64_t loop, double pos) override;

private:
    Vector3 start_{};
    std::vector<Vector3> points_;  // including the zero at both ends
};

}  // namespace engine::detail
