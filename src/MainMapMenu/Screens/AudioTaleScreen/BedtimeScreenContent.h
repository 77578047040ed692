#pragma once
#include "MainMapMenu/MenuScreen.h"
#include "engine/di/DiContainer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace app {

enum class BedtimeTale { Pig, Hood };

// What makes a map screen a bedtime screen: its screen behaviour and everything on it beyond the
// illustration and the dark overlay, which the map scene gives every screen.
class BedtimeScreenContent {
public:
    // Adds the screen component and the screen's content under `screenObject` (in the illustration's local
    // units) and returns the screen, for the map to set its illustration and overlay on.
    static MenuScreen& Build(engine::GameObject& screenObject, BedtimeTale tale);
    // The scene bindings the content needs, run by the map scene's installer.
    static void Install(engine::Scene& scene, engine::DiContainer& container);
};

}  // namespace app
