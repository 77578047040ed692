#pragma once
#include "engine/scene/SceneCatalog.h"

namespace app {

// The "Cartoon" scene, loaded over the map: its camera (on only in the Cartoon state), two stacked video
// displays over the whole screen, the anchor of question objects, the two-tap pause button and the curtain.
class CartoonScene {
public:
    static engine::SceneDefinition Definition();
    static void Register(engine::SceneCatalog& catalog);
};

}  // namespace app
