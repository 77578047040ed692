/*
 * Runs one coroutine that swims a fish between two lists of anchors, swapping their roles after
 * each leg. Start launches it only with both lists filled and the random generator injected, so
 * these must be set beforehand.
 */
#include "MiniGames/GrabTheLeaves/Fish.h"

#include <cmath>
#include <numbers>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/Delay.h"
#include "engine/tween/TransformTweens.h"

namespace app::grab_the_leaves {

void Fish::Start() {
    if (upAnchors.empty() || downAnchors.empty() || !random_) return;
    Swim().Forget();
}

engine::Task<> Fish::Swim() {
    auto token = DestroyToken();
    while (GetGameObject().ActiveInHierarchy() && !token.IsCancellationRequested()) {
        // inUp_ starts false, so the first leg goes from a lower anchor to an upper one. Each leg
        // draws its own start, which need not be where the last one ended.
        engine::GameObject* from = random_->Item(inUp_ ? upAnchors : downAnchors);
        engine::GameObject* to = random_->Item(inUp_ ? downAnchors : upAnchors);
        auto& t = GetTransform();
        t.SetPosition(from->GetTransform().Position());
        engine::Vector3 target = to->GetTransform().Position();
        engine::Vector3 p = t.Position();
        // Converts atan2's radians to degrees: from (-6.5, -4.8) to (-1.5, -2.7) the rise is 2.1
        // over 5, about 22.8 degrees.
        t.SetRotation(std::atan2(target.y - p.y, target.x - p.x) * 180.0f / std::numbers::pi_v<float>);
        if ((target - p).Length() < 1e-3f) {
            // Coinciding anchors: a swim of no length must not spin this loop within one frame.
            co_await engine::NextFrame(token);
        } else {
            auto move = engine::MoveTo(t, target, speed);
            // Speed-based, so the third argument above is units a second and not a duration: a leg
            // of 5.4 units at speed 2 lasts about 2.7 seconds.
            move.SetSpeedBased().SetEase(engine::Ease::Linear);
            co_await move.Await(token);
        }
        inUp_ = !inUp_;
    }
}

}  // namespace app::grab_the_leaves
