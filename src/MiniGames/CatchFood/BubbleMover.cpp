/*
 * Keeps a bubble rising in an endless chain of tweens, each started by the completion of the one
 * before. The injected random generator must be there before Start.
 */
#include "MiniGames/CatchFood/BubbleMover.h"

#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/tween/DelayedCall.h"
#include "engine/tween/TransformTweens.h"

namespace app::catch_food {

void BubbleMover::Start() {
    auto& t = GetTransform();
    startPos_ = t.Position();
    // By default 0.4 to 1.0 of the size set in the scene. Later rounds ignore that size and use
    // 0.8 to 1.2 outright.
    float factor = random_->Range(0.7f - scaleRandom, 0.7f + scaleRandom);
    engine::Vector3 s = t.LocalScale();
    t.SetLocalScale({s.x * factor, s.y * factor, s.z * factor});
    engine::Ref<BubbleMover> self(this);
    engine::DelayedCall(random_->Range(0.0f, startDelayMax), [self] {
        if (self) self->Rise();
    }).SetLink(GetGameObject());
}

void BubbleMover::Rise() {
    if (!topPoint) return;
    auto& t = GetTransform();
    engine::Ref<BubbleMover> self(this);
    // Takes 3 to 5 s at the default duration, which has to stay above 1 for the time to be
    // positive.
    engine::MoveYTo(t, topPoint->GetTransform().Position().y, duration + random_->Range(-1.0f, 1.0f))
        .SetEase(engine::Ease::OutSine)
        .OnUpdate([self] {
            if (!self) return;
            auto& tr = self->GetTransform();
            engine::Vector3 p = tr.Position();
            double time = engine::Runtime::Current().GetTime().time;
            // Swings up to randomXOffset either side of the start, about every 3.1 s. Measuring
            // from startPos_ keeps the sway from drifting, and the height is left to the tween.
            p.x = self->startPos_.x + self->randomXOffset * static_cast<float>(std::sin(2.0 * time));
            tr.SetPosition(p);
        })
        .OnComplete([self] {
            if (!self) return;
            auto& tr = self->GetTransform();
            tr.SetPosition(self->startPos_);
            float s = self->random_->Range(0.8f, 1.2f);
            tr.SetLocalScale({s, s, s});
            self->Rise();
        })
        .SetLink(GetGameObject());
}

}  // namespace app::catch_food
