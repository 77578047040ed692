/*
 * Tags each event with the client name "analytics" and hands it to the sink.
 */
#include "engine/cloud/AnalyticsClient.h"

namespace engine {

void AnalyticsClient::LogEvent(const std::string& name, std::vector<EventParameter> parameters) {
    sink_->Record(EventRecord{"analytics", name, std::move(parameters), std::nullopt});
}

}  // namespace engine
