#pragma once
#include "engine/di/DiContainer.h"
#include "engine/scene/Scene.h"

namespace app::fishing {

// Binds the fisher, the fish pictures, the customer, the swim anchors, the sea, the bar, the tutorial and the
// curtain, then the fish factory with its initialise step and, after it, the game's life cycle. Throws
// std::runtime_error naming the first one the scene lacks.
class FishingInstaller {
public:
    static void InstallBindings(engine::Scene& scene, engine::DiContainer& container);
};

}  // namespace app::fishing
