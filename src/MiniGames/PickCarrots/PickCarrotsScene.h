#pragma once
#include "engine/scene/SceneCatalog.h"

namespace app {

// "PickCarrotsMiniGame": ten carrots in the ground ("Carrot (9)" takes turns with the tutorial's carrot),
// the bucket, Pomsy, and the scene's music, which the game starts itself.
class PickCarrotsScene {
public:
    static constexpr int CarrotCount = 10;
    static engine::SceneDefinition Definition();
    static void Build(engine::Scene& scene);
};

}  // namespace app
