#pragma once
#include <string>

#include "MiniGames/TriggerAnimator.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace app {

// An animated piece of the landscape: it sways gently while its animation plays (speed 1) and holds
// still while paused (speed 0); day and night are triggers of its animator.
class BackgroundSkeleton : public engine::Component {
public:
    TriggerAnimator* animator = nullptr;
    std::string toDay = "ToDay";
    std::string toNight = "ToNight";
    float swayHeight = 0.08f;
    float swaySeconds = 1.2f;

    void PlayAnim() { SetSpeed(1.0f); }
    void PauseAnim() { SetSpeed(0.0f); }
    void DoDay() { Trigger(toDay); }
    void DoNight() { Trigger(toNight); }
    float Speed() const { return speed_; }

protected:
    void Start() override;

private:
    void SetSpeed(float speed);
    void Trigger(const std::string& name) {
        if (animator) animator->SetTrigger(name);
    }

    float speed_ = 1.0f;
    engine::Tween sway_;
};

}  // namespace app
