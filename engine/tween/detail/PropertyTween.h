#pragma once
#include <cmath>
#include <functional>
#include <type_traits>

#include "engine/tween/detail/TweenCore.h"
#include "engine/tween/detail/TweenValue.h"

namespace engine::detail {

// Drives one value through a getter and a setter, from the value read on the first render to `endValue`
// (or to start + endValue when relative).
template <TweenValue T>
class PropertyTween final : public TweenCore {
public:
    PropertyTween(std::function<T()> get, std::function<void(T)> set, T endValue_)
        : getter(std::move(get)), setter(std::move(set)), endValue(endValue_) {}

    std::function<T()> getter;
    std::function<void(T)> setter;
    T endValue;
    bool shortestAngle = false;  // float angles in degrees: turn the short way round

protected:
    void Startup() override {
        start_ = getter();
        end_ = EndFrom(start_);
    }
    float SpeedDistance() const override {
        T from = started ? start_ : getter();
        return Distance(from, started ? end_ : EndFrom(from));
    }
    void Render(int64_t loop, double pos) override { setter(Lerp(start_, end_, Eased(LoopProgress(loop, pos)))); }

private:
    T EndFrom(T from) const {
        T end = relative ? Add(from, endValue) : endValue;
        if constexpr (std::is_same_v<T, float>) {
            if (shortestAngle && !relative) {
                float delta = std::remainder(end - from, 360.0f);  // in [-180, 180]
                end = from + delta;
            }
        }
        return end;
    }

    T start_{};
    T end_{};
};

}  // namespace engine::detail
