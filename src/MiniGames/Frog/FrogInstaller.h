#pragma once
#include "engine/di/DiContainer.h"
#include "engine/scene/Scene.h"

namespace app::frog_game {

// Binds the frog, the way of pads, the camera mover, the tutorial and the curtain, then the game's life
// cycle. Throws std::runtime_error naming the first one the scene lacks.
class FrogInstaller {
public:
    static void InstallBindings(engine::Scene& scene, engine::DiContainer& container);
};

}  // namespace app::frog_game
