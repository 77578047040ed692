/*
 * Fills the passed icons and moves the bee, tolerating null entries in `icons` and a missing bee.
 */
#include "Onboarding/OnboardingProgressBar.h"

#include "engine/core/Log.h"
#include "engine/tween/TransformTweens.h"

namespace app {

void OnboardingProgressBar::SetProgress(int progress) {
    for (int i = 0; i < static_cast<int>(icons.size()) && i < progress; ++i)
        if (icons[i]) icons[i]->SetFully();
    // Checked after the filling: with three icons, progress 2 fills icons 0 and 1 and sends the
    // bee to 2, while progress 3 fills all three, warns and leaves the bee.
    if (progress < 0 || progress >= static_cast<int>(icons.size()) || !icons[progress]) {
        engine::Log::Warning("The onboarding's progress bar has no icon {}", progress);
        return;
    }
    if (bee) bee->MoveTo(icons[progress]->GetTransform());
}

void OnboardingProgressBar::Hide() {
    if (bee) engine::ScaleTo(bee->GetTransform(), {0.0f, 0.0f, 0.0f}, hideDuration);
    for (auto* icon : icons)
        if (icon) engine::ScaleTo(icon->GetTransform(), {0.0f, 0.0f, 0.0f}, hideDuration);
}

}  // namespace app
