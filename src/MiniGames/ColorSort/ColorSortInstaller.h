#pragma once
#include <string>

#include "engine/di/DiContainer.h"
#include "engine/scene/Scene.h"

namespace app::color_sort {

// Binds the colour scene's curtain, background, characters, item factory, container and fitter, mover,
// levels (content/ColorSortLevels.json) and tutorial, then the colour game's life cycle.
class ColorSortInstaller {
public:
    static void InstallBindings(engine::Scene& scene, engine::DiContainer& container);
    // What both sorting scenes bind before their life cycle; throws naming what the scene or its levels
    // file lacks.
    static void BindSceneObjects(engine::Scene& scene, engine::DiContainer& container, const std::string& levelsFile);
};

}  // namespace app::color_sort
