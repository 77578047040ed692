#pragma once
#include "MiniGames/MiniGameNames.h"
#include "engine/scene/SceneCatalog.h"

namespace app {

// Registers "<Name>MiniGame" for every game entry: the built games' scenes, and for the others a placeholder
// scene that finishes its game when tapped.
class MiniGameScenes {
public:
    static void Register(engine::SceneCatalog& catalog);
    static engine::SceneDefinition Placeholder(MiniGameNames game);
};

}  // namespace app
