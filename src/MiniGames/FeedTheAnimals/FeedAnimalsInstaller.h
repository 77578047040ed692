#pragma once
#include "engine/di/DiContainer.h"
#include "engine/scene/Scene.h"

namespace app::feed_animals {

// Binds the feeding scene's curtain, animals, item factory, container and fitter, mover, the food list
// (content/FoodConfig.json, with the scene's item template) and tutorial, then the fridge and the rules,
// then the game's life cycle. Throws naming what the scene or the food list lacks.
class FeedAnimalsInstaller {
public:
    static void InstallBindings(engine::Scene& scene, engine::DiContainer& container);
};

}  // namespace app::feed_animals
