#pragma once
#include "engine/scene/SceneCatalog.h"

namespace app {

// The pollination scene: a meadow of three glades a screen apart, each with its flowers, the bee at its
// hive on the first glade, the camera mover, the tutorial (its demonstration flower and the flower it
// switches on are the first glade's first two), the idle hint and the curtain, which rides with the camera.
class PollinationOfFlowersScene {
public:
    static constexpr int GladeCount = 3;
    static constexpr float GladeSpacing = 19.2f;

    static engine::SceneDefinition Definition();
    static void Build(engine::Scene& scene);
    // "Flower<glade>_<index>".
    static std::string FlowerName(int glade, int index);
};

}  // namespace app
