#pragma once
#include "engine/di/DiContainer.h"
#include "engine/scene/Scene.h"

namespace app {

// What both runner installers bind by instance, in this order: the background, the obstacle factory and
// mover, the runner, the gifts bar, the tutorial and the curtain. Throws std::runtime_error naming the
// first one the scene lacks.
class RaspberryTreasureSceneBindings {
public:
    static void BindSceneObjects(engine::Scene& scene, engine::DiContainer& container);
};

}  // namespace app
