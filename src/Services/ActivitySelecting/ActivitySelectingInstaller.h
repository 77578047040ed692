#pragma once
#include "Services/ActivitySelecting/MiniGameOrderConfig.h"
#include "engine/di/DiContainer.h"

namespace app {

// Binds the mini-game selector, the loop state, the player, the shared random generator and the order list.
// The container must also answer for IMiniGameStates (an adapter over the application state machine).
void InstallActivitySelectingServices(engine::DiContainer& container, MiniGameOrderConfig orderConfig);

// The order list shipped with the content.
MiniGameOrderConfig LoadMiniGameOrderConfig();

}  // namespace app
