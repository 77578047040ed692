#pragma once
#include "engine/di/DiContainer.h"
#include "engine/scene/Scene.h"

namespace app {

// Binds the Forms2 scene's shape pieces, tutorial and curtain, then its life cycle.
class Forms2Installer {
public:
    static void InstallBindings(engine::Scene& scene, engine::DiContainer& container);
};

}  // namespace app
