#pragma once
#include "engine/di/DiContainer.h"
#include "engine/scene/Scene.h"

namespace app {

// Binds the carrot scene's bucket, items, mover, tutorial, music, curtain and bucket display, then the
// game's life cycle.
class PickCarrotsInstaller {
public:
    static void InstallBindings(engine::Scene& scene, engine::DiContainer& container);
};

}  // namespace app
