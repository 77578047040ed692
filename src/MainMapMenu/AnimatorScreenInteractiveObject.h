#pragma once
#include "MainMapMenu/ScreenInteractiveObject.h"
#include "engine/anim/Animator.h"

namespace app {

// A map object driven by an animation controller: Activate and Deactivate fire the triggers named by the
// active and idle animation names, and the active duration is set with the object.
class AnimatorScreenInteractiveObject : public ScreenInteractiveObject {
public:
    engine::Animator* animator = nullptr;
    float activeAnimationDuration = 1.0f;

    float ActiveAnimationDuration() const override { return activeAnimationDuration; }
    void Activate() override {
        if (animator) animator->SetTrigger(activeAnimation);
    }
    void Deactivate() override {
        if (animator) animator->SetTrigger(idleAnimation);
    }
};

}  // namespace app
