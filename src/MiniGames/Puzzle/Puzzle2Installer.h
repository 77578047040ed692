#pragma once
#include "engine/di/DiContainer.h"
#include "engine/scene/Scene.h"

namespace app {

// Binds the puzzle scene's objects and lists, then the Puzzle2 entry's life cycle.
class Puzzle2Installer {
public:
    static void InstallBindings(engine::Scene& scene, engine::DiContainer& container);
};

}  // namespace app
