#pragma once
#include <string>

#include "engine/core/Vector2.h"
#include "engine/scene/Scene.h"

namespace engine {
class GameObject;
class Image;
}

namespace app {

class BackToLevelsButton;
class CloseMiniGameButton;
class RightPanelFitter;

// What the picture games with a side panel and a choice view (missing element, find the numbers) build
// alike: the panel of places on the right, the two-tap back button in the close button's corner, and the
// choice view over the whole screen, whose backdrop takes every tap that misses its buttons.
class PanelGameSceneKit {
public:
    // The art they share.
    static constexpr const char* Art = "MiniGames/PanelGames/";

    // "RightPanel" at x = 8 with `places` places from `top` down, `step` apart.
    static RightPanelFitter& AddPanel(engine::Scene& scene, int places, float top, float step, float z);
    // Hidden, in the close button's place on its canvas.
    static BackToLevelsButton& AddBackButton(CloseMiniGameButton& close);
    // "SelectCanvas" under the camera, below the close button's canvas, holding the view object `name` with
    // its backdrop; `backdrop` is set to the backdrop's image.
    static engine::GameObject& AddChoiceView(engine::Scene& scene, engine::GameObject& camera, const std::string& name,
                                             engine::Image*& backdrop);
    // An interface picture of `size` world units; left empty, with a warning, when the key is missing.
    static engine::Image& AddImage(engine::GameObject& object, const std::string& key, engine::Vector2 size);
};

}  // namespace app
