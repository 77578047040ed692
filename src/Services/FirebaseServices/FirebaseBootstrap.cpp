/*
 * Awaits each service's set-up before the next begins, so later steps see what earlier ones left.
 */
#include "Services/FirebaseServices/FirebaseBootstrap.h"

namespace app {

void FirebaseBootstrap::Initialize() {
    connected_ = internet_.Connected().Subscribe([this] { Setup().Forget(); });
}

engine::Task<> FirebaseBootstrap::Setup() {
    // Counted before the first await, so failed runs count too.
    ++setupCount_;
    co_await dependencies_.CheckAndFix();
    co_await authentication_.Setup();
    co_await remoteConfigs_.Setup();
    co_await storage_.Setup();
    crashReporter_.SetReportUncaughtExceptionsAsFatal(true);
}

}  // namespace app
