#pragma once
#include "engine/di/DiContainer.h"
#include "engine/scene/Scene.h"

namespace app {

// The scene objects both shape sorter entries bind: mover, factory, container, picture, waiting places,
// tutorial and curtain.
class FormsSceneBindings {
public:
    static void BindSceneObjects(engine::Scene& scene, engine::DiContainer& container);
};

}  // namespace app
