#pragma once
#include "engine/di/DiContainer.h"
#include "engine/scene/Scene.h"

namespace app {

// What both side-sorting installers bind by instance: the placement container, the tutorial, the zones and
// the curtain. Throws std::runtime_error naming the first one the scene lacks.
class SelectSideSceneBindings {
public:
    static void BindSceneObjects(engine::Scene& scene, engine::DiContainer& container);
};

}  // namespace app
