#pragma once
#include <string>

#include "engine/anim/Animator.h"
#include "engine/scene/Component.h"

namespace app {

// The sleepy character of a bedtime screen: PlayAnimation fires its action trigger (a stretch and a yawn).
class NightCharacter : public engine::Component {
public:
    engine::Animator* animator = nullptr;
    std::string actionAnimationName = "Action";

    virtual void PlayAnimation();
};

}  // namespace app
