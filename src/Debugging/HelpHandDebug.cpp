#include "Debugging/HelpHandDebug.h"

#include "engine/core/Log.h"

namespace app {

engine::Task<> HelpHandDebug::Play() {
    if (!helpHandService_ || !parent || !target) co_return;
    engine::CancellationToken token = DestroyToken();
    // Written and started without a suspension in between: the builder is shared by every caller.
    engine::Task<> demonstration = helpHandService_->Create(*parent)
                                       .Show(0.4f)
                                       .Move(*target, 2.0f)
                                       .Click()
                                       .Wait(1.0f)
                                       .Hide()
                                       .PlaySequence(token);
    co_await demonstration;
    engine::Log::Info("Complete");
}

}  // namespace app
