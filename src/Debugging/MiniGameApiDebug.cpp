/*
 * Forwards both requests to the injected life cycle and hands back its task; without one, they
 * complete at once.
 */
#include "Debugging/MiniGameApiDebug.h"

namespace app {

engine::Task<> MiniGameApiDebug::Finish() {
    if (!lifeCycle_) return engine::CompletedTask();
    return lifeCycle_->Finish();
}

engine::Task<> MiniGameApiDebug::Close() {
    if (!lifeCycle_) return engine::CompletedTask();
    return lifeCycle_->Close();
}

}  // namespace app
