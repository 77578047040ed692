/*
 * Declares the static entry point that supplies one scene's definition.
 */
#pragma once
#include "engine/scene/SceneCatalog.h"

namespace app {

class RaspberryTreasure2Scene {
public:
    static engine::SceneDefinition Definition();
};

}  // namespace app
