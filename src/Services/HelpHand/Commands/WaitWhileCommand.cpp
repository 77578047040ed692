/*
 * Hands the predicate and token to the engine's wait and returns its task, leaving the hand
 * unused.
 */
#include "Services/HelpHand/Commands/WaitWhileCommand.h"

#include "engine/tasks/Delay.h"

namespace app {

engine::Task<> WaitWhileCommand::Play(engine::Ref<HelpHand>, engine::CancellationToken token) const {
    return engine::WaitWhile(predicate_, token);
}

}  // namespace app
