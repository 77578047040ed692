#pragma once
#include "engine/di/DiContainer.h"
#include "engine/scene/Scene.h"

namespace app {

// Binds the Memories2 scene's card factory, difficulty selector, tutorial and curtain, then its life cycle.
class Memories2Installer {
public:
    static void InstallBindings(engine::Scene& scene, engine::DiContainer& container);
};

}  // namespace app
