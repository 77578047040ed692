#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "Services/HelpHand/Commands/IHelpHandCommand.h"
#include "Services/HelpHand/HelpHandCommandsSequence.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace app {

class HelpHand;

// Writes the steps of one demonstration, fluently, then plays them. There is one builder for the whole
// project and HelpHandService::Create restarts it, so a caller must call Create, the steps and
// PlaySequence without awaiting anything in between. PlaySequence copies the steps into the sequence at
// once: the builder is free for the next caller as soon as it returns, while the first sequence plays on.
class HelpHandSequenceBuilder {
public:
    // Empties the steps and sets the hand they are for.
    HelpHandSequenceBuilder& StartCreating(HelpHand& helpHand);

    HelpHandSequenceBuilder& Teleport(engine::Vector3 position);
    HelpHandSequenceBuilder& Show(float duration = 0.4f);
    // Fades out over 0.4 s.
    HelpHandSequenceBuilder& Hide();
    HelpHandSequenceBuilder& Wait(float duration);
    HelpHandSequenceBuilder& WaitWhile(std::function<bool()> predicate);
    HelpHandSequenceBuilder& Move(engine::Vector3 position, float duration);
    // To where the target is now, when the step is written; see MoveTo for a target that moves.
    HelpHandSequenceBuilder& Move(const engine::Transform& target, float duration);
    // Onto the target wherever it is while the step plays.
    HelpHandSequenceBuilder& MoveTo(engine::Transform& target, float duration);
    // A press of 1.2 times the scale and back over 0.6 s, overlapping the next step.
    HelpHandSequenceBuilder& Click();
    HelpHandSequenceBuilder& AddCallBack(std::function<engine::Task<>()> callBack);
    HelpHandSequenceBuilder& AttachTo(engine::Transform& target, std::function<bool()> detachCondition,
                                      engine::Vector3 offset);

    // A new sequence of the steps written so far, for the hand and the token.
    HelpHandCommandsSequence GetSequence(engine::CancellationToken cancellationToken) const;
    // Plays them; see HelpHandCommandsSequence for how it ends.
    engine::Task<> PlaySequence(engine::CancellationToken cancellationToken) const;

    // The hand being written for (null before the first Create or once it is destroyed).
    HelpHand* Hand() const { return helpHand_.Get(); }

private:
    HelpHandSequenceBuilder& Append(std::shared_ptr<const IHelpHandCommand> command);

    engine::Ref<HelpHand> helpHand_;
    std::vector<std::shared_ptr<const IHelpHandCommand>> commands_;
};

}  // namespace app
