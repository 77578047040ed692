#include "MiniGames/RaspberryTreasure/BackgroundSkeleton.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"

namespace app {

void BackgroundSkeleton::Start() {
    auto& t = GetTransform();
    sway_ = engine::LocalMoveYTo(t, t.LocalPosition().y + swayHeight, swaySeconds);
    sway_.SetEase(engine::Ease::InOutSine).SetLoops(-1, engine::LoopType::Yoyo);
    sway_.SetTimeScale(speed_);
}

void BackgroundSkeleton::SetSpeed(float speed) {
    speed_ = speed;
    sway_.SetTimeScale(speed);
}

}  // namespace app
