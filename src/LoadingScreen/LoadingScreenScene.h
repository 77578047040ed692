#pragma once
#include "engine/scene/SceneCatalog.h"

namespace app {

// The loading scene's content and bindings, registered as "LoadingScreen": the main camera (the reference
// screen at 100 pixels per unit), the backdrop, the title, the logo figure that runs in from the left, stops
// at the centre and runs off to the right, and the owner's text.
class LoadingScreenScene {
public:
    static constexpr float OrthographicSize = 5.4f;
    static constexpr float SquirrelStartX = -6.0f;
    static constexpr float SquirrelMidX = 0.0f;
    static constexpr float SquirrelY = -2.2f;

    static engine::SceneDefinition Definition();
};

}  // namespace app
