/*
 * Connects attribution at wake-up, then listens for the device's pause changes.
 */
#include "Services/Analytics/TenjinInitializer.h"

namespace app {

void TenjinInitializer::Construct(TenjinEventSender& sender, IDevice& device) {
    sender_ = &sender;
    device_ = &device;
}

void TenjinInitializer::Awake() {
    if (!sender_) return;
    sender_->InitializeTenjin();
    // The handler uses this object, so OnDestroy must reset the subscription.
    pauseSubscription_ = device_->PauseChanged.Subscribe([this](bool paused) {
        if (!paused) sender_->InitializeTenjin();
    });
}

}  // namespace app
