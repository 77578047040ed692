#pragma once
#include "engine/scene/SceneCatalog.h"

namespace app {

// The loading scene's content and bindings, registered as "LoadingScreen".
class LoadingScreenScene {
public:
    static constexpr float SquirrelStartX = -13.0f;
    static constexpr float SquirrelMidX = 0.0f;

    static engine::SceneDefinition Definition();
};

}  // namespace app
