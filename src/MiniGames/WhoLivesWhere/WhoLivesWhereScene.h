/*
 * Declares the static call that returns this game's scene definition.
 */
#pragma once
#include "engine/scene/SceneCatalog.h"

namespace app {

class WhoLivesWhereScene {
public:
    static engine::SceneDefinition Definition();
};

}  // namespace app
