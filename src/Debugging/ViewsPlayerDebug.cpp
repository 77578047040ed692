/*
 * Passes each trial to its injected service and returns that service's task, or a completed one
 * when the service is absent.
 */
#include "Debugging/ViewsPlayerDebug.h"

#include "engine/core/Log.h"

namespace app {

engine::Task<> ViewsPlayerDebug::PlayViewsSequence() {
    if (!viewService_) return engine::CompletedTask();
    return viewService_->PlaySequence(views, DestroyToken());
}

engine::Task<> ViewsPlayerDebug::TestParentalGate() {
    if (!parentalGateService_) return engine::CompletedTask();
    // The callbacks capture nothing, so they do not depend on this component still existing when
    // the gate ends.
    return parentalGateService_->CheckParental([] { engine::Log::Info("Success"); },
                                               [] { engine::Log::Info("Failed"); });
}

}  // namespace app
