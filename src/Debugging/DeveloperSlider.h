#pragma once
#include <functional>

#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace app {

// A horizontal slider for the developer screens: a press or a drag sets the value from where the pointer is
// along a bar of `width` world units centred on the object, from `minValue` at its left end to `maxValue` at
// its right end, moves `handle` there and calls onValueChanged.
class DeveloperSlider : public engine::Component, public engine::IPointerDownHandler, public engine::IDragHandler {
public:
    float width = 4.0f;
    float minValue = 0.0f;
    float maxValue = 100.0f;
    engine::Transform* handle = nullptr;
    std::function<void(float)> onValueChanged;

    float Value() const { return value_; }
    void SetValue(float value);

    void OnPointerDown(const engine::PointerEventData& data) override { Follow(data); }
    void OnDrag(const engine::PointerEventData& data) override { Follow(data); }

private:
    void Follow(const engine::PointerEventData& data);

    float value_ = 0.0f;
};

}  // namespace app
