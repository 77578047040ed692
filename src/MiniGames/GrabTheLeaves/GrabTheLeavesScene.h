#pragma once
#include <string>
#include <vector>

#include "engine/scene/SceneCatalog.h"

namespace app::grab_the_leaves {

// The leaves scene: an autumn pond with four lanes of falling leaves under the bar of collected leaves, the
// down line at the water, the leaf templates ("GrabTheLeaves/Leaf<Kind>"), a decorative fish in the water,
// the overlay, the hand anchor of the tutorial and the hint, and the curtain.
class GrabTheLeavesScene {
public:
    static constexpr int LaneCount = 4;
    static constexpr int IconCount = 6;
    static const std::vector<std::string>& LeafKinds();

    static engine::SceneDefinition Definition();
    static void Build(engine::Scene& scene);
    // Registers the leaf templates; the scene's build does it too.
    static void RegisterTemplates();
};

}  // namespace app::grab_the_leaves
