#pragma once
#include "Application/ApplicationPorts.h"
#include "engine/core/Runtime.h"
#include "engine/settings/Settings.h"

namespace app {

// The ports of a desktop run: preferences in the data folder, the engine's device and localisation, the
// built content's text resources. The online-services core is a stand-in until its module is wired in.
class DefaultPorts {
public:
    static ApplicationPorts Create(engine::Runtime& runtime, const engine::Settings& settings);
};

}  // namespace app
