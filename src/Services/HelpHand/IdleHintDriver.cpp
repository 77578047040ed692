#include "Services/HelpHand/IdleHintDriver.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/tasks/Delay.h"
#include "engine/tasks/OperationCanceled.h"

namespace app {

void IdleHintDriver::Start() {
    cancellationTokenSource_ = std::make_unique<engine::CancellationTokenSource>();
    CheckUserInputLoop(cancellationTokenSource_->Token()).Forget();
}

void IdleHintDriver::Update() {
    auto& input = engine::Input::Current();
    if (input.AnyKeyDown() || input.PointerDown() || input.TouchCount() > 0) userInputDetected_ = true;
}

void IdleHintDriver::OnDestroy() {
    if (cancellationTokenSource_) cancellationTokenSource_->Cancel();
    cancellationTokenSource_.reset();
}

engine::Task<> IdleHintDriver::CheckUserInputLoop(engine::CancellationToken token) {
    running_ = true;
    try {
        while (!token.IsCancellationRequested()) {
            userInputDetected_ = false;
            co_await engine::Delay(cooldown, token);
            if (userInputDetected_) continue;
            co_await ShowHelpHand(token);
        }
    } catch (const engine::OperationCanceled&) {
        // The scene is going: nothing of this component may be touched any more.
        co_return;
    } catch (const std::exception& e) {
        engine::Log::Error("{} stopped: {}", TypeName(), e.what());
    }
    running_ = false;
}

}  // namespace app
