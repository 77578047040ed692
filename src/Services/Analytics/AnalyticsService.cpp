/*
 * Unpacks an event into its name and parameters for the client; typed events and direct LogEvent
 * calls leave by the same path.
 */
#include "Services/Analytics/AnalyticsService.h"

namespace app {

void AnalyticsService::Send(const AnalyticsEvent& analyticsEvent) {
    auto name = analyticsEvent.Name();
    auto parameters = analyticsEvent.Parameters();
    LogEvent(name, std::move(parameters));
}

void AnalyticsService::LogEvent(const std::string& name, std::vector<AnalyticsParameter> parameters) {
    client_.LogEvent(name, std::move(parameters));
}

}  // namespace app
