#pragma once
#include <memory>
#include <vector>

#include "Services/HelpHand/Commands/IHelpHandCommand.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"

namespace app {

class HelpHand;

// The steps of one demonstration on one hand, played in order. Play copies what it needs when it starts, so
// the sequence object may go away once Play has been called.
//
// Ends: after the last step the hand is freed (inactive, its tweens killed, back at its base scale). A
// cancelled token frees the hand at once and Play ends with engine::OperationCanceled, once the running step
// has unwound (an AttachTo step first puts the hand back); from the cancel on, the sequence leaves the hand
// alone, since a new demonstration may have taken it before a step that ignores the token ends. A hand that is destroyed meanwhile stops the
// sequence before its next step, and Play ends normally. A step that throws ends Play with that error, after
// the hand is freed.
class HelpHandCommandsSequence {
public:
    void SetHelpHand(engine::Ref<HelpHand> helpHand, engine::CancellationToken cancellationToken);
    void Add(std::shared_ptr<const IHelpHandCommand> command);
    void Clear() { commands_.clear(); }
    engine::Task<> Play() const;

private:
    std::vector<std::shared_ptr<const IHelpHandCommand>> commands_;
    engine::Ref<HelpHand> helpHand_;
    engine::CancellationToken cancellationToken_;
};

}  // namespace app
