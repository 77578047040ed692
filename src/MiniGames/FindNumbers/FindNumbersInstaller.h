#pragma once
#include "engine/di/DiContainer.h"
#include "engine/scene/Scene.h"

namespace app {

class NumberLevels;

// Binds the number-finding scene's pieces, its data asset (with the panel's outline template) and its
// life cycle. Data that cannot be read is logged and leaves the game without panel looks, so it refuses to
// start instead of failing the scene's load.
class FindNumbersInstaller {
public:
    static void InstallBindings(engine::Scene& scene, engine::DiContainer& container);
    static NumberLevels LoadLevels();
};

}  // namespace app
