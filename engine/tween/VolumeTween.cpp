/*
 * Clamps the end value as well as each write, so a request for 1.5 eases to 1 without sticking
 * early.
 */
#include "engine/tween/VolumeTween.h"

#include <algorithm>

namespace engine {

Tween VolumeTo(std::function<float()> getter, std::function<void(float)> setter, float volume, float duration) {
    auto set = [setter = std::move(setter)](float v) { setter(std::clamp(v, 0.0f, 1.0f)); };
    return Tween::To(std::move(getter), std::move(set), std::clamp(volume, 0.0f, 1.0f), duration);
}

}  // namespace engine
