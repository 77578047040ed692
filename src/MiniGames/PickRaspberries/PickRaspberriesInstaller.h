#pragma once
#include "engine/di/DiContainer.h"
#include "engine/scene/Scene.h"

namespace app {

// Binds the raspberry scene's bucket, items, tutorial, mover, curtain and pile (as its bucket display),
// then the game's life cycle.
class PickRaspberriesInstaller {
public:
    static void InstallBindings(engine::Scene& scene, engine::DiContainer& container);
};

}  // namespace app
