#pragma once
#include <string>
#include <vector>

#include "engine/cloud/EventRecord.h"
#include "engine/cloud/SocialClient.h"
#include "engine/di/Deps.h"

namespace app {

// Sends any named social-network event with a log of what goes out. Unlike FacebookEventSender it lets the
// client's errors through to the caller.
class EventSender {
public:
    // Parameters in the order given.
    using Parameters = std::vector<engine::EventParameter>;

    using Inject = engine::Deps<engine::SocialClient>;
    explicit EventSender(engine::SocialClient& client) : client_(client) {}

    void SendEvent(const std::string& name, const Parameters& parameters = {});
    void SendEventFacebook(const std::string& name, const Parameters& parameters = {});
    // The attribution service takes only its own fixed events.
    void SendEventTenjin(const std::string& name, const Parameters& parameters = {});

private:
    engine::SocialClient& client_;
};

}  // namespace app
