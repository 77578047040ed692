#pragma once
#include <string>
#include <vector>

#include "engine/cloud/IEventSink.h"

namespace engine {

// Analytics events (name and text or integer parameters) into an event sink, as client "analytics".
class AnalyticsClient {
public:
    explicit AnalyticsClient(IEventSink& sink) : sink_(&sink) {}
    void LogEvent(const std::string& name, std::vector<EventParameter> parameters = {});

private:
    IEventSink* sink_;
};

}  // namespace engine
