#pragma once
#include "engine/di/Deps.h"
#include "engine/haptics/IHaptics.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"

namespace app {

// Tries the haptics by hand: every press plays the light-impact preset.
class TestButtonScript : public engine::Component, public engine::IPointerDownHandler {
public:
    using ConstructInject = engine::Deps<engine::IHaptics>;

    void Construct(engine::IHaptics& haptics) { haptics_ = &haptics; }

    void OnPointerDown(const engine::PointerEventData&) override {
        if (haptics_) haptics_->Play(engine::HapticPreset::Light);
    }

private:
    engine::IHaptics* haptics_ = nullptr;
};

}  // namespace app
