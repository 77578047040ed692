#include "MiniGames/Frog/FrogCameraMover.h"

#include "MiniGames/Frog/Frog.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"

namespace app::frog_game {

void FrogCameraMover::Start() {
    if (!frog_) return;
    // Taken on the first frame, once the game's root has been put at the screen's left edge.
    offset_ = GetTransform().Position() - frog_->GetTransform().Position();
    jumps_ = frog_->OnStartJumpToPosition.Subscribe([this](engine::Vector3 target) { Follow(target); });
}

void FrogCameraMover::Follow(engine::Vector3 target) {
    if (isDisabled_) return;
    engine::MoveXTo(GetTransform(), target.x + offset_.x, frog_->JumpDuration()).SetEase(Frog::JumpEase);
}

}  // namespace app::frog_game
