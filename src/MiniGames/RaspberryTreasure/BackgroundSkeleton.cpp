/*
 * Forwards speed and triggers to the animator; without one nothing happens, and triggers need a
 * controller as well.
 */
#include "MiniGames/RaspberryTreasure/BackgroundSkeleton.h"

#include "engine/anim/Animator.h"

namespace app {

void BackgroundSkeleton::SetSpeed(float speed) {
    if (animator) animator->SetSpeed(speed);
}

void BackgroundSkeleton::Trigger(const std::string& name) {
    if (animator && animator->HasController()) animator->SetTrigger(name);
}

}  // namespace app
