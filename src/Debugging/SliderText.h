#pragma once
#include "engine/render/TextLabel.h"
#include "engine/scene/Component.h"

namespace app {

// Shows a slider's value in `text`, rounded to a whole number (halves away from zero).
class SliderText : public engine::Component {
public:
    engine::TextLabel* text = nullptr;

    void UpdateValue(float value);
};

}  // namespace app
