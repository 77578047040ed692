#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/cloud/IEventSink.h"

namespace engine {

// Social app events into an event sink, as client "social". Init completes at once (there is no platform
// SDK to wait for); events before Init are dropped with a warning, as the platform SDK would not take them.
class SocialClient {
public:
    explicit SocialClient(IEventSink& sink) : sink_(&sink) {}

    bool IsInitialized() const { return initialized_; }
    void Init(const std::function<void()>& onInitComplete = {});
    // Records "activate_app": the app came to the foreground.
    void ActivateApp();
    void LogAppEvent(const std::string& name, std::optional<double> valueToSum = std::nullopt,
                     std::vector<EventParameter> parameters = {});

private:
    IEventSink* sink_;
    bool initialized_ = false;
};

}  // namespace engine
