#pragma once
#include "engine/scene/SceneCatalog.h"

namespace app {

// "PickRaspberriesMiniGame": ten berries on a bush, the bucket with its rising pile, the ladybug and the bear.
class PickRaspberriesScene {
public:
    static engine::SceneDefinition Definition();
    static void Build(engine::Scene& scene);
};

}  // namespace app
