#pragma once
#include "engine/di/DiContainer.h"
#include "engine/scene/Scene.h"

namespace app {

// Binds the bee, the glades in visiting order, the camera mover, the tutorial and the curtain, then the
// game's life cycle. Throws std::runtime_error naming the first one the scene lacks.
class PollinationOfFlowersInstaller {
public:
    static void InstallBindings(engine::Scene& scene, engine::DiContainer& container);
};

}  // namespace app
