#pragma once
#include <string>
#include <vector>

#include "engine/scene/SceneCatalog.h"

namespace app::fishing {

// The fishing scene: sky, sea and a pier; the fisher with the hook on the left, the customer and the speech
// bubble on the right, the bar of caught fish at the top, the swim area under the water line, the fish
// template, the overlay, the tutorial's and the hint's hand anchor and the curtain.
class FishingScene {
public:
    static constexpr int IconCount = 5;
    // The fish types: one picture each, "MiniGames/Fishing/Fish<Colour>".
    static const std::vector<std::string>& FishColours();

    static engine::SceneDefinition Definition();
    static void Build(engine::Scene& scene);
};

}  // namespace app::fishing
