#include "Services/Analytics/TenjinEventSender.h"

namespace app {

void TenjinEventSender::InitializeTenjin() {
    if (!client_) client_ = std::make_unique<engine::AttributionClient>(sink_, apiKey_);
    // The store type is fixed for this platform and changes nothing here.
    client_->Connect();
}

void TenjinEventSender::Send(const char* name) {
    if (client_) client_->SendEvent(name);
}

}  // namespace app
