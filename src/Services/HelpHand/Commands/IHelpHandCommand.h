#pragma once
#include "engine/scene/Ref.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"

namespace app {

class HelpHand;

// One step of a help-hand sequence. A command holds only what it was built with, so one command may play in
// several sequences. Play runs the step on `hand` and completes when the step is done; its waits end with
// engine::OperationCanceled when `token` is cancelled (the sequence's token, which also fires when the hand
// is destroyed). After each suspension the hand may be gone: a step checks before touching it again.
class IHelpHandCommand {
public:
    virtual ~IHelpHandCommand() = default;
    virtual engine::Task<> Play(engine::Ref<HelpHand> hand, engine::CancellationToken token) const = 0;
};

}  // namespace app
