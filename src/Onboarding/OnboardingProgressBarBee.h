#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace app {

// The bee of the onboarding's progress bar: it flies to an icon, one unit nearer the viewer than the icon,
// over moveDuration with the default ease. A new flight replaces the one under way.
class OnboardingProgressBarBee : public engine::Component {
public:
    float moveDuration = 0.5f;

    void MoveTo(engine::Transform& target);
};

}  // namespace app
