#pragma once
#include "engine/di/DiContainer.h"

namespace app {

// The project-wide pieces the games need that have no service of their own yet (the loop record, the
// reward, the reports, the sounds, the hand): stand-ins bound under the games' interfaces.
class MiniGameBindings {
public:
    static void Install(engine::DiContainer& container);
};

}  // namespace app
