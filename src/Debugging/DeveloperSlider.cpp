#include "Debugging/DeveloperSlider.h"

#include <algorithm>

namespace app {

void DeveloperSlider::Follow(const engine::PointerEventData& data) {
    float left = GetTransform().Position().x - width / 2.0f;
    float t = width > 0.0f ? std::clamp((data.worldPosition.x - left) / width, 0.0f, 1.0f) : 0.0f;
    SetValue(minValue + t * (maxValue - minValue));
}

void DeveloperSlider::SetValue(float value) {
    value_ = std::clamp(value, std::min(minValue, maxValue), std::max(minValue, maxValue));
    if (handle) {
        float t = maxValue != minValue ? (value_ - minValue) / (maxValue - minValue) : 0.0f;
        engine::Vector3 at = handle->LocalPosition();
        at.x = (t - 0.5f) * width;
        handle->SetLocalPosition(at);
    }
    if (onValueChanged) onValueChanged(value_);
}

}  // namespace app
