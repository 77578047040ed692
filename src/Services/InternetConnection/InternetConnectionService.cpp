#include "Services/InternetConnection/InternetConnectionService.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/tasks/Delay.h"

namespace app {

void InternetConnectionService::Initialize() {
    cts_ = std::make_unique<engine::CancellationTokenSource>();
    previousConnected_ = HasConnection();
    CheckConnection(cts_->Token()).Forget();
}

void InternetConnectionService::Dispose() {
    if (cts_) {
        cts_->Cancel();
        cts_.reset();
    }
}

engine::Task<> InternetConnectionService::CheckConnection(engine::CancellationToken token) {
    // A cancelled wait throws before this object is touched again, so the loop may outlive the service.
    while (!token.IsCancellationRequested()) {
        CheckOnce();
        co_await engine::NextFrame(token);
    }
}

void InternetConnectionService::CheckOnce() {
    if (!HasConnection()) {
        // Raised while previousConnected still says connected.
        if (previousConnected_) RaiseGuarded(OnDisconnected);
        previousConnected_ = false;
    } else if (!previousConnected_) {
        previousConnected_ = true;
        RaiseGuarded(OnConnected);
    }
}

void InternetConnectionService::RaiseGuarded(const engine::Event<>& event) {
    try {
        event.Raise();
    } catch (const std::exception& e) {
        engine::Log::Error("A network change handler failed: {}", e.what());
    }
}

}  // namespace app
