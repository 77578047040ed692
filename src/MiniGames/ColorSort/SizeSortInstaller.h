#pragma once
#include "engine/di/DiContainer.h"
#include "engine/scene/Scene.h"

namespace app::color_sort {

// The size scene's bindings: those of the colour scene with its own levels
// (content/SizeSortLevels.json), then the size game's life cycle.
class SizeSortInstaller {
public:
    static void InstallBindings(engine::Scene& scene, engine::DiContainer& container);
};

}  // namespace app::color_sort
