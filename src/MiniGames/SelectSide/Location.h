#pragma once
#include "MiniGames/TriggerAnimator.h"
#include "engine/scene/Component.h"

namespace app {

// The place an object of the side-sorting games flies to.
class Location : public engine::Component {
public:
    TriggerAnimator* animator = nullptr;  // may be absent

    void PlayPlacingAnimation(bool andClear = false) {
        if (animator) animator->SetTrigger(andClear ? "RightOnce" : "Right");
    }
};

}  // namespace app
