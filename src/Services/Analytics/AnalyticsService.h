#pragma once
#include <string>
#include <vector>

#include "Services/Analytics/AnalyticsEvent.h"
#include "engine/cloud/AnalyticsClient.h"
#include "engine/di/Deps.h"

namespace app {

// Hands analytics events to the analytics client as they come: nothing is batched, kept or checked here;
// delivery is the client's affair.
class AnalyticsService {
public:
    using Inject = engine::Deps<engine::AnalyticsClient>;
    explicit AnalyticsService(engine::AnalyticsClient& client) : client_(client) {}

    void Send(const AnalyticsEvent& analyticsEvent);
    void LogEvent(const std::string& name, std::vector<AnalyticsParameter> parameters);

private:
    engine::AnalyticsClient& client_;
};

}  // namespace app
