#pragma once
#include "engine/di/DiContainer.h"
#include "engine/scene/Scene.h"

namespace app {

// The scene objects both memory entries bind: card factory, selector, tutorial, curtain.
class MemoriesSceneBindings {
public:
    static void BindSceneObjects(engine::Scene& scene, engine::DiContainer& container);
};

}  // namespace app
