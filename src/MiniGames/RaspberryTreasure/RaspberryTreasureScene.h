/*
 * Declares the static function that returns this scene's definition.
 */
#pragma once
#include "engine/scene/SceneCatalog.h"

namespace app {

class RaspberryTreasureScene {
public:
    static engine::SceneDefinition Definition();
};

}  // namespace app
