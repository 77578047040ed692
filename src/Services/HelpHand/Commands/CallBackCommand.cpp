/*
 * Returns the callback's own task, or a completed one when the callback is empty.
 */
#include "Services/HelpHand/Commands/CallBackCommand.h"

namespace app {

engine::Task<> CallBackCommand::Play(engine::Ref<HelpHand>, engine::CancellationToken) const {
    return callBack_ ? callBack_() : engine::CompletedTask();
}

}  // namespace app
