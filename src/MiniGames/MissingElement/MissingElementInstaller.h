#pragma once
#include "engine/di/DiContainer.h"
#include "engine/scene/Scene.h"

namespace app {

// Binds the missing-element scene's pieces, its data asset and its life cycle.
class MissingElementInstaller {
public:
    static void InstallBindings(engine::Scene& scene, engine::DiContainer& container);
};

}  // namespace app
