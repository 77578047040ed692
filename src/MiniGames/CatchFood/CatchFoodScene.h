#pragma once
#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneCatalog.h"

namespace app::catch_food {

// The catching game's scene "CatchFoodMiniGame": the sea with its bubbles, weed and fish (and the space
// look it changes to), the catcher at the bottom, the spawner above the view with a gift and a wrong item
// template per world, the zone at the bottom that draws items behind the sand, the gifts bar, the
// tutorial with its overlay, the music, the close button and the curtain.
class CatchFoodScene {
public:
    static constexpr float CatcherY = -3.3f;
    static constexpr float SpawnHeight = 6.0f;

    // The wrong items' pictures of a world ("<Name>_Default"; each has a "<Name>_Wrong").
    static const std::vector<std::string>& WrongItems(bool space);
    static void Build(engine::Scene& scene);
    static engine::SceneDefinition Definition();
};

}  // namespace app::catch_food
