/*
 * Tweens the hand's world position and awaits that tween with the token, so the step lasts as long
 * as the move.
 */
#include "Services/HelpHand/Commands/MoveCommand.h"

#include "Services/HelpHand/HelpHand.h"
#include "engine/tween/TransformTweens.h"

namespace app {

engine::Task<> MoveCommand::Play(engine::Ref<HelpHand> hand, engine::CancellationToken token) const {
    if (!hand) co_return;
    engine::Transform& transform = hand->GetTransform();
    // A hand at z -5 sent to (2, 3, 0) ends at (2, 3, -5).
    engine::Vector3 end{target_.x, target_.y, transform.Position().z};
    engine::Tween move = engine::MoveTo(transform, end, duration_);
    move.SetEase(engine::Ease::Linear);
    co_await move.Await(token);
}

}  // namespace app
