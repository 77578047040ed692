/*
 * Tweens the hand's offset from the target instead of its position, and adds the target's current
 * position at each tween step.
 */
#include "Services/HelpHand/Commands/MoveToCommand.h"

#include "Services/HelpHand/HelpHand.h"
#include "engine/tween/Tween.h"

namespace app {

engine::Task<> MoveToCommand::Play(engine::Ref<HelpHand> hand, engine::CancellationToken token) const {
    // The follow callback captures this copy by value, so the running tween does not depend on the
    // command object.
    engine::Ref<engine::GameObject> target = target_;
    if (!hand || !target) co_return;
    engine::Vector3 start = hand->GetTransform().Position();
    // Hand (0, 0, -5) and target (4, 0, 0) give (-4, 0, -5); halfway the hand is 2 left of the
    // target, wherever that is by then.
    engine::Vector3 offset = start - target->GetTransform().Position();
    auto follow = [hand, target](engine::Vector3 value) {
        if (hand && target) hand->GetTransform().SetPosition(target->GetTransform().Position() + value);
    };
    engine::Tween move = engine::Tween::Value(offset, engine::Vector3{0, 0, start.z}, duration_, follow);
    move.SetEase(engine::Ease::Linear).SetLink(hand->GetGameObject());
    co_await move.Await(token);
}

}  // namespace app
