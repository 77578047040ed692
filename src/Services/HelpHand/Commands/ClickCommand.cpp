/*
 * Starts the press as a tween sequence and returns a completed task without keeping hold of it.
 */
#include "Services/HelpHand/Commands/ClickCommand.h"

#include "Services/HelpHand/HelpHand.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"

namespace app {

engine::Task<> ClickCommand::Play(engine::Ref<HelpHand> hand, engine::CancellationToken) const {
    if (hand) {
        engine::Transform& transform = hand->GetTransform();
        engine::Vector3 base = hand->BaseScale();
        engine::Sequence press = engine::Sequence::Create();
        // Both halves aim at multiples of the base scale, not of the current one: a press begun
        // while an earlier one has the hand at 1.1 times base still ends at base.
        press.Append(engine::ScaleTo(transform, base * Multiplyer, Duration * 0.5f))
            .Append(engine::ScaleTo(transform, base, Duration * 0.5f));
        press.SetLink(hand->GetGameObject());
    }
    return engine::CompletedTask();
}

}  // namespace app
