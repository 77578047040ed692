/*
 * Swaps one progress step's picture between its two sprites and remembers which look is set;
 * without an image only the flag changes.
 */
#include "Onboarding/OnboardingProgressBarIcon.h"

namespace app {

void OnboardingProgressBarIcon::SetFully() {
    fully_ = true;
    if (image) image->SetSprite(fullyIcon);
}

void OnboardingProgressBarIcon::SetEmpty() {
    fully_ = false;
    if (image) image->SetSprite(emptyIcon);
}

}  // namespace app
