/*
 * Switches one skeleton between its active and idle animations, with each request checked against
 * the loaded rig first.
 */
#include "MainMapMenu/ScreenInteractiveObject.h"

namespace app {
namespace {

// The order matters: the pointer, then the loaded data, then the animation, as each test relies on
// the one before it.
bool Has(const engine::SkeletonAnimation* skeleton, const std::string& animation) {
    return skeleton && skeleton->HasData() && skeleton->Data().FindAnimation(animation);
}

}  // namespace

float ScreenInteractiveObject::ActiveAnimationDuration() const {
    return Has(skeletonAnimation, activeAnimation) ? skeletonAnimation->Duration(activeAnimation) : 0.0f;
}

void ScreenInteractiveObject::Activate() {
    if (Has(skeletonAnimation, activeAnimation)) skeletonAnimation->SetAnimation(0, activeAnimation, true);
}

void ScreenInteractiveObject::Deactivate() {
    if (Has(skeletonAnimation, idleAnimation)) skeletonAnimation->SetAnimation(0, idleAnimation, true);
}

}  // namespace app
