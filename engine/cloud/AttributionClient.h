#pragma once
#include <string>

#include "engine/cloud/IEventSink.h"

namespace engine {

// Install-attribution events into an event sink, as client "attribution". Nothing is sent before Connect(),
// and Connect() does nothing without an API key (a setting; the key itself is never logged or recorded).
class AttributionClient {
public:
    AttributionClient(IEventSink& sink, std::string apiKey) : sink_(&sink), apiKey_(std::move(apiKey)) {}

    // Starts a session; records "connect". Called at start and at every return to the foreground.
    void Connect();
    bool IsConnected() const { return connected_; }
    void SendEvent(const std::string& name);

private:
    IEventSink* sink_;
    std::string apiKey_;
    bool connected_ = false;
    bool warned_ = false;
};

}  // namespace engine
