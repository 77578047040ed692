#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/Task.h"

namespace app {

// The logo animation of the loading scene: after a pause, the figure moves along its local x to midPosX
// (out-cubic) and then to endPosX (in-back with its own overshoot). Everything ends, as cancelled, with the
// component or the figure.
class LoadingScreenAnimationController : public engine::Component {
public:
    engine::Ref<engine::GameObject> squirrelAnimation;
    float midPosX = 0.0f;
    float endPosX = 13.0f;
    float awaitDelay = 0.5f;
    float animationTime = 2.0f;
    float _animationEndOvershoot = 1.0f;

    // Completes when the animation has ended; at least awaitDelay + 2 * animationTime of game time.
    engine::Task<> PlayAnimation();
};

}  // namespace app
