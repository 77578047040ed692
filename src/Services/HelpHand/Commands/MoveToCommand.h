#pragma once
#include "Services/HelpHand/Commands/IHelpHandCommand.h"
#include "engine/scene/GameObject.h"

namespace app {

// Moves the hand onto an object that may itself be moving: the hand's offset from the target shrinks at
// even speed to (0, 0, the hand's starting z), and each step puts the hand at the target's current position
// plus that offset. Once the target is gone the hand stays where it is until the step's time is up.
class MoveToCommand final : public IHelpHandCommand {
public:
    MoveToCommand(engine::Transform& target, float duration) : target_(&target.GetGameObject()), duration_(duration) {}
    engine::Task<> Play(engine::Ref<HelpHand> hand, engine::CancellationToken token) const override;

private:
    engine::Ref<engine::GameObject> target_;
    float duration_;
};

}  // namespace app
