#pragma once
#include "MainMapMenu/MenuScreen.h"
#include "engine/di/DiContainer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace app {

// What makes the last map screen the suggestion screen: its screen behaviour and its suggestion box, beyond
// the illustration and the dark overlay, which the map scene gives every screen.
class SuggestionScreenContent {
public:
    // The box's size and place on the screen, in the illustration's local units (19.2 x 10.8, origin at
    // the centre, y up).
    static constexpr float BoxWidth = 10.0f;
    static constexpr float BoxHeight = 6.0f;
    static constexpr float BoxY = -0.4f;

    // Adds the screen component and the box under `screenObject` (in the illustration's local units) and
    // returns the screen, for the map to set its illustration and overlay on.
    static MenuScreen& Build(engine::GameObject& screenObject);
    // The scene bindings the content needs, run by the map scene's installer.
    static void Install(engine::Scene& scene, engine::DiContainer& container);
};

}  // namespace app
