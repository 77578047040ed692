#pragma once
#include "Services/HelpHand/Commands/IHelpHandCommand.h"
#include "engine/core/Vector3.h"

namespace app {

// Moves the hand in a straight line, at even speed, to the target's x and y; the hand keeps its z.
class MoveCommand final : public IHelpHandCommand {
public:
    MoveCommand(engine::Vector3 target, float duration) : target_(target), duration_(duration) {}
    engine::Task<> Play(engine::Ref<HelpHand> hand, engine::CancellationToken token) const override;

private:
    engine::Vector3 target_;
    float duration_;
};

}  // namespace app
