#pragma once
#include <vector>

#include "Onboarding/OnboardingProgressBarBee.h"
#include "Onboarding/OnboardingProgressBarIcon.h"
#include "engine/scene/Component.h"

namespace app {

// The onboarding's progress: one icon per step, left to right, and the bee over the current step's icon.
// SetProgress fills the icons before `progress` (the later ones stay as they are) and sends the bee to the
// icon at `progress`; a step the bar has no icon for moves nothing.
class OnboardingProgressBar : public engine::Component {
public:
    OnboardingProgressBarBee* bee = nullptr;
    std::vector<OnboardingProgressBarIcon*> icons;
    float hideDuration = 0.5f;

    void SetProgress(int progress);
    // Shrinks the bee and every icon to nothing over hideDuration, all at once.
    void Hide();
};

}  // namespace app
