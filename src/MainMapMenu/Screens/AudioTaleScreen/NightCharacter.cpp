/*
 * Fires the configured trigger, and only on an animator with a controller.
 */
#include "MainMapMenu/Screens/AudioTaleScreen/NightCharacter.h"

namespace app {

void NightCharacter::PlayAnimation() {
    if (animator && animator->HasController()) animator->SetTrigger(actionAnimationName);
}

}  // namespace app
