#pragma once
#include "Application/ApplicationPorts.h"
#include "engine/core/Runtime.h"
#include "engine/settings/Settings.h"

namespace app {

// The ports of a desktop run: preferences in the data folder, the engine's device and localisation, the
// built content's text resources, the engine's main camera. The online-services core and input are
// stand-ins until their modules are wired in.
class DefaultPorts {
public:
    static ApplicationPorts Create(engine::Runtime& runtime, const engine::Settings& settings);
};

}  // namespace app
