/*
 * Stops the running tween before starting the next, so two flights never pull at the position
 * together. The target's position is read once.
 */
#include "Onboarding/OnboardingProgressBarBee.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TransformTweens.h"

namespace app {

void OnboardingProgressBarBee::MoveTo(engine::Transform& target) {
    engine::Tween::KillTweensOf(GetGameObject());
    engine::MoveTo(GetTransform(), target.Position() + engine::Vector3{0.0f, 0.0f, -1.0f}, moveDuration);
}

}  // namespace app
