#pragma once
#include <string>

#include "engine/scene/SceneCatalog.h"

namespace app::frog_game {

// The frog scene: a pond wider than the screen with a row of lily pads from the left edge of the view to the
// frog's home on the far bank, the frog on the first pad (marked as tapped, so the hint starts at the
// second), the camera that follows the frog carrying the close button, the overlay, the idle hint's anchor
// and the curtain. The tutorial shows the second pad.
class FrogScene {
public:
    static constexpr int PadCount = 7;
    static constexpr float PadSpacing = 4.0f;

    static engine::SceneDefinition Definition();
    static void Build(engine::Scene& scene);
    // "LilyPad<index>".
    static std::string PadName(int index);
};

}  // namespace app::frog_game
