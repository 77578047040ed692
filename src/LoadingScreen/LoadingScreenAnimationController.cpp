#include "LoadingScreen/LoadingScreenAnimationController.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/Delay.h"

namespace app {

engine::Task<> LoadingScreenAnimationController::PlayAnimation() {
    auto token = DestroyToken();
    co_await engine::Delay(awaitDelay, token);
    co_await MoveLocalX(midPosX, animationTime, Ease::OutCubic, token);
    co_await MoveLocalX(endPosX, animationTime, Ease::InBack, token);
}

// A local stand-in for the tween module: one property, one ease, stepped once a frame on game time.
engine::Task<> LoadingScreenAnimationController::MoveLocalX(float to, float duration, Ease ease,
                                                             engine::CancellationToken token) {
    auto& time = engine::Runtime::Current().GetTime();
    float elapsed = 0.0f;
    float from = squirrelAnimation ? squirrelAnimation->GetTransform().LocalPosition().x : to;
    while (true) {
        float t = duration > 0.0f ? std::min(elapsed / duration, 1.0f) : 1.0f;
        if (auto* figure = squirrelAnimation.Get()) {
            auto p = figure->GetTransform().LocalPosition();
            p.x = from + (to - from) * Evaluate(ease, t);
            figure->GetTransform().SetLocalPosition(p);
        }
        if (t >= 1.0f) co_return;
        co_await engine::NextFrame(token);
        elapsed += time.deltaTime;
    }
}

float LoadingScreenAnimationController::Evaluate(Ease ease, float t) const {
    switch (ease) {
        case Ease::OutCubic: {
            float u = t - 1.0f;
            return u * u * u + 1.0f;
        }
        case Ease::InBack: {
            float s = _animationEndOvershoot;
            return t * t * ((s + 1.0f) * t - s);
        }
    }
    return t;
}

}  // namespace app
