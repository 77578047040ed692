#pragma once
#include "engine/di/DiContainer.h"
#include "engine/scene/Scene.h"

namespace app {

// Binds the scene's side-sorting objects, its tutorial, zones and curtain, then the game's life cycle.
class WhoLivesWhereInstaller {
public:
    static void InstallBindings(engine::Scene& scene, engine::DiContainer& container);
};

}  // namespace app
