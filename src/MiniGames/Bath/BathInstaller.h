#pragma once
#include "engine/di/DiContainer.h"
#include "engine/scene/Scene.h"

namespace app::bath {

// Binds the bath scene's pieces, each as a single instance, then the game's life cycle with its hooks.
class BathInstaller {
public:
    static void InstallBindings(engine::Scene& scene, engine::DiContainer& container);
    // Everything but the life cycle, shared with the second entry's installer.
    static void BindSceneObjects(engine::Scene& scene, engine::DiContainer& container);
};

}  // namespace app::bath
