#pragma once
#include "Application/ApplicationPorts.h"
#include "Application/ApplicationSettings.h"

namespace app {

// The ports of a desktop run built from its settings.
class DefaultPorts {
public:
    static ApplicationPorts Create(const ApplicationSettings& settings);
};

}  // namespace app
