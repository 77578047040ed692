#pragma once
#include "MiniGames/MiniGameNames.h"
#include "engine/scene/SceneCatalog.h"

namespace app {

// Registers "<Name>MiniGame" for the game entries built on the shared scene kit; the picking games register
// theirs themselves (PickingGameScenes).
class MiniGameScenes {
public:
    static void Register(engine::SceneCatalog& catalog);
};

}  // namespace app
