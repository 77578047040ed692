/*
 * Joins a fixed prefix and the app's identifier into the store address and asks the device to open
 * it.
 */
#include "Services/RateApp/RateAppService.h"

#include "engine/core/Log.h"

namespace app {

// Never suspends, and drops the result; DirectlyOpen returns it.
engine::Task<> RateAppService::RateAndReview() {
    DirectlyOpen();
    co_return;
}

bool RateAppService::DirectlyOpen() {
    std::string url = StorePageUrl();
    bool opened = device_.OpenURL(url);
    if (!opened) engine::Log::Warning("The store page could not be opened: {}", url);
    return opened;
}

std::string RateAppService::StorePageUrl() const { return StorePagePrefix + device_.ApplicationIdentifier(); }

}  // namespace app
