#pragma once
#include <string>

#include "engine/tasks/Task.h"

namespace app {

// The platform's online-services core; Initialize completes when the core reports it is ready.
class IOnlineServicesCore {
public:
    virtual ~IOnlineServicesCore() = default;
    virtual engine::Task<> Initialize(std::string environment) = 0;
};

}  // namespace app
