#pragma once
#include "MiniGames/HelpHandSequence.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"

namespace app {

// Plays a pointer-hand demonstration; the sequence is copied at once. Completes when the hand has hidden;
// a fired token hides and frees the hand at once and ends the task with OperationCanceled.
class IHelpHand {
public:
    virtual ~IHelpHand() = default;
    virtual engine::Task<> PlaySequence(HelpHandSequence sequence, engine::CancellationToken token) = 0;
};

}  // namespace app
