/*
 * Counts a set-up and marks the service available at each call, including every reconnect.
 */
#include "Services/Firebase/FirebaseBootstrap.h"

namespace app {

void FirebaseBootstrap::Initialize() {
    connected_ = internet_.OnConnected.Subscribe([this] { Setup().Forget(); });
}

engine::Task<> FirebaseBootstrap::Setup() {
    ++setupCount_;
    available_ = true;
    co_return;
}

}  // namespace app
