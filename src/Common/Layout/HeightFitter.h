#pragma once
#include "engine/scene/Component.h"

namespace app {

// Scales its object uniformly by baseSize, corrected for how much taller (relative to its width) the screen
// is than the base resolution. Acts once, when it is created.
class HeightFitter : public engine::Component {
public:
    float baseSize = 1.0f;
    float baseResolutionX = 1920.0f;
    float baseResolutionY = 1080.0f;

    float Factor() const;

protected:
    void Awake() override;
};

}  // namespace app
