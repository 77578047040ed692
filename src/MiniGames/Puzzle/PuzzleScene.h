#pragma once
#include "MiniGames/MiniGameNames.h"
#include "engine/scene/SceneCatalog.h"

namespace app {

// The character puzzle's scene for either entry: camera, background, the icon row, the board of three
// lines (each with all fifteen characters' parts, a swipe area and two arrows), frame and confetti, the
// tutorial with its overlay, the idle hint and the curtain.
class PuzzleScene {
public:
    static constexpr float LineY[3] = {2.2f, -0.2f, -2.6f};
    static constexpr float ArrowX = 8.2f;
    static constexpr float SwipeAreaHalfWidth = 6.0f;

    static engine::SceneDefinition Definition(MiniGameNames game);
    static void Build(engine::Scene& scene, MiniGameNames game);
    // "Line<i>", "NextButton<i>", "PreviousButton<i>", "SwipeArea<i>".
    static std::string ObjectName(const char* what, int line);
};

}  // namespace app
