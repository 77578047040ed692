/*
 * Passes events to the sink only once Connect has succeeded with a key. Earlier events are
 * dropped, not queued, and the missing key is warned about only once however often Connect is
 * called.
 */
#include "engine/cloud/AttributionClient.h"

#include "engine/core/Log.h"

namespace engine {

void AttributionClient::Connect() {
    if (apiKey_.empty()) {
        if (!warned_) Log::Warning("Attribution is off: no attribution key is set");
        warned_ = true;
        return;
    }
    connected_ = true;
    sink_->Record(EventRecord{"attribution", "connect", {}, std::nullopt});
}

void AttributionClient::SendEvent(const std::string& name) {
    if (!connected_) return;
    sink_->Record(EventRecord{"attribution", name, {}, std::nullopt});
}

}  // namespace engine
