/*
 * Returns the engine's delay task as the step itself; the hand is not used.
 */
#include "Services/HelpHand/Commands/WaitCommand.h"

#include "engine/tasks/Delay.h"

namespace app {

engine::Task<> WaitCommand::Play(engine::Ref<HelpHand>, engine::CancellationToken token) const {
    return engine::Delay(duration_, token);
}

}  // namespace app
