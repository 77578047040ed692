#pragma once
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/scene/Component.h"

namespace app {

// One animated thing of a map object group, driven by its skeleton: Activate makes the active animation
// current, Deactivate the idle one (both looping). Without a skeleton, or with an animation the skeleton
// lacks, it stays as it is and reports an active duration of 0.
class ScreenInteractiveObject : public engine::Component {
public:
    engine::SkeletonAnimation* skeletonAnimation = nullptr;
    std::string activeAnimation = "active";
    std::string idleAnimation = "idle";

    virtual float ActiveAnimationDuration() const;
    virtual void Activate();
    virtual void Deactivate();
};

}  // namespace app
