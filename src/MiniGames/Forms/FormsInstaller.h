#pragma once
#include "engine/di/DiContainer.h"
#include "engine/scene/Scene.h"

namespace app {

// Binds the Forms scene's shape pieces, tutorial and curtain, then its life cycle.
class FormsInstaller {
public:
    static void InstallBindings(engine::Scene& scene, engine::DiContainer& container);
};

}  // namespace app
