#pragma once
#include "engine/di/DiContainer.h"

namespace app {

// Binds the games' views of the project services: the loop's state, the reports, the sounds and the hand
// over the app's own services, and the give-five reward (a stand-in until its view takes over). Needs the
// loop, analytics, audio and help-hand services bound first.
class MiniGameBindings {
public:
    static void Install(engine::DiContainer& container);
};

}  // namespace app
