#pragma once
#include "engine/di/DiContainer.h"
#include "engine/scene/Scene.h"

namespace app::grab_the_leaves {

// Binds the leaf factory, the mover, the bar, the tutorial and the curtain, then the game's life cycle.
// Throws std::runtime_error naming the first one the scene lacks.
class GrabTheLeavesInstaller {
public:
    static void InstallBindings(engine::Scene& scene, engine::DiContainer& container);
};

}  // namespace app::grab_the_leaves
