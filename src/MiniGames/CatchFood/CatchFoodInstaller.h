#pragma once
#include "engine/di/DiContainer.h"
#include "engine/scene/Scene.h"

namespace app::catch_food {

// Binds the swim area, the curtain, the gifts bar, the catcher, the spawner, the scenery and the tutorial,
// then the catch dispatcher and the game's life cycle. Throws std::runtime_error naming the first piece the
// scene lacks.
class CatchFoodInstaller {
public:
    static void InstallBindings(engine::Scene& scene, engine::DiContainer& container);
};

}  // namespace app::catch_food
