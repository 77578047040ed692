#pragma once
#include <string>

#include "Platform/IDevice.h"
#include "engine/di/Deps.h"
#include "engine/tasks/Task.h"

namespace app {

// Sends the parent to the app's own page in the app store. Holds no state; the app's identifier is read
// from the device at every call.
class RateAppService {
public:
    static constexpr const char* StorePagePrefix = "market://details?id=";
    using Inject = engine::Deps<IDevice>;
    explicit RateAppService(IDevice& device) : device_(device) {}

    engine::Task<> RateAndReview();
    // Opens the store page at once; false when the device refused it.
    bool DirectlyOpen();
    std::string StorePageUrl() const;

private:
    IDevice& device_;
};

}  // namespace app
