/*
 * Passes app events to the sink once Init has been called and drops them before that.
 */
#include "engine/cloud/SocialClient.h"

#include "engine/core/Log.h"

namespace engine {

void SocialClient::Init(const std::function<void()>& onInitComplete) {
    // Set before the callback runs, so the callback can already log events.
    initialized_ = true;
    if (onInitComplete) onInitComplete();
}

void SocialClient::ActivateApp() { LogAppEvent("activate_app"); }

void SocialClient::LogAppEvent(const std::string& name, std::optional<double> valueToSum,
                               std::vector<EventParameter> parameters) {
    if (!initialized_) {
        Log::Warning("Social event {} dropped: the social client is not initialised", name);
        return;
    }
    // An absent `valueToSum` is passed on as absent, not as 0.
    sink_->Record(EventRecord{"social", name, std::move(parameters), valueToSum});
}

}  // namespace engine
