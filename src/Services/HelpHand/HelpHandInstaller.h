#pragma once
#include "engine/di/DiContainer.h"

namespace app {

// Binds the hand factory, the shared sequence builder and HelpHandService, all project-wide singles.
void InstallHelpHandServices(engine::DiContainer& container);

}  // namespace app
