#pragma once
#include "engine/core/Event.h"

namespace app {

// What the cloud and clip services need of the network watch: whether the network is reachable now, and
// an event raised on the main thread each time it comes back.
class IInternetConnection {
public:
    virtual ~IInternetConnection() = default;
    virtual bool HasConnection() const = 0;
    virtual engine::Event<>& Connected() = 0;
};

}  // namespace app
