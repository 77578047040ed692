/*
 * Starts a detached task that logs before and after a short delay, then again after the curtain
 * has closed.
 */
#include "Debugging/TestTransition.h"

#include "engine/core/Log.h"
#include "engine/tasks/Delay.h"

namespace app {

void TestTransition::Start() { Run().Forget(); }

engine::Task<> TestTransition::Run() {
    engine::CancellationToken token = DestroyToken();
    engine::Log::Info("One");
    co_await engine::Delay(0.005, token);
    engine::Log::Info("Two");
    if (transition_) {
        Transition& curtain = *transition_;
        co_await curtain.PlayIn();
    }
    // PlayIn takes no token, so the component may go while the curtain closes; this check keeps
    // the last line from being logged then.
    if (token.IsCancellationRequested()) co_return;
    engine::Log::Info("Three");
}

}  // namespace app
