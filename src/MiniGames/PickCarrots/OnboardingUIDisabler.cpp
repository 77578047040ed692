/*
 * Switches the listed objects off once, in Awake, so the mode must be set before this component
 * wakes.
 */
#include "MiniGames/PickCarrots/OnboardingUIDisabler.h"

#include "engine/scene/GameObject.h"

namespace app {

void OnboardingUIDisabler::Awake() {
    if (!pickCarrotsConfig_->IsOnboardingConfig()) return;
    for (auto* object : disablingObjects) object->SetActive(false);
}

}  // namespace app
