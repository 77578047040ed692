#pragma once
#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Animator;
}

namespace app {

// An animated piece of the landscape, played by its animator: it moves while its animation plays (speed 1)
// and holds still while paused (speed 0); day and night are triggers of the animator.
class BackgroundSkeleton : public engine::Component {
public:
    engine::Animator* animator = nullptr;
    std::string toDay = "ToDay";
    std::string toNight = "ToNight";

    void PlayAnim() { SetSpeed(1.0f); }
    void PauseAnim() { SetSpeed(0.0f); }
    void DoDay() { Trigger(toDay); }
    void DoNight() { Trigger(toNight); }

private:
    void SetSpeed(float speed);
    void Trigger(const std::string& name);
};

}  // namespace app
