#include "LoadingScreen/LoadingScreenAnimationController.h"

#include "engine/tasks/Delay.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"

namespace app {

engine::Task<> LoadingScreenAnimationController::PlayAnimation() {
    auto token = DestroyToken();
    co_await engine::Delay(awaitDelay, token);
    if (!squirrelAnimation) co_return;
    // The moves die with the figure; the token only matters when this component goes alone, and then
    // nothing may resume into it.
    engine::Tween toMiddle = engine::LocalMoveXTo(squirrelAnimation->GetTransform(), midPosX, animationTime);
    toMiddle.SetEase(engine::Ease::OutCubic);
    co_await toMiddle.Await(token);
    if (!squirrelAnimation) co_return;
    engine::Tween toEnd = engine::LocalMoveXTo(squirrelAnimation->GetTransform(), endPosX, animationTime);
    toEnd.SetEase(engine::Ease::InBack, _animationEndOvershoot);
    co_await toEnd.Await(token);
}

}  // namespace app
