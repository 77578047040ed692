#pragma once
#include "engine/scene/Component.h"

namespace app {

// Bounces its object without end: up to scaleMultiplayer times its size and back, once per duration.
// Starts when it is created; the bounce dies with the object.
class Bouncer : public engine::Component {
public:
    float scaleMultiplayer = 1.1f;
    float duration = 1.0f;

protected:
    void Awake() override;
};

}  // namespace app
