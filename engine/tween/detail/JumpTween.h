#pragma once
#include <functional>

#include "engine/core/Vector3.h"
#include "engine/tween/detail/TweenCore.h"

namespace engine::detail {

// A move to `endValue` in `jumps` hops: the straight move plus, on y, a parabola per hop of height
// `power`: y += 4 power f (1 - f), f being the progress through the current hop. The ease shapes the whole.
class JumpTween final : public TweenCore {
public:
    JumpTween(std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 endValue_, float power_,
              int jumps_)
        : getter(std::move(get)), setter(std::move(set)), endValue(endValue_), power(power_), jumps(jumps_) {}

    std::function<Vector3()> getter;
    std::function<void(Vector3)> setter;
    Vector3 endValue;
    float power;
    int jumps;

protected:
    void Startup() override;
    float SpeedDistance() const override;
    void Render(int64_t loop, double pos) override;

private:
    Vector3 start_{};
    Vector3 end_{};
};

}  // namespace engine::detail
