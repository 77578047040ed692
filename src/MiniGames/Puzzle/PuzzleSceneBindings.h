#pragma once
#include "engine/di/DiContainer.h"
#include "engine/scene/Scene.h"

namespace app {

// What both puzzle installers bind by instance: the tutorial, the icon row, the icon pictures, the phases,
// the board and the curtain. Throws std::runtime_error naming the first one the scene lacks.
class PuzzleSceneBindings {
public:
    static void BindSceneObjects(engine::Scene& scene, engine::DiContainer& container);
};

}  // namespace app
