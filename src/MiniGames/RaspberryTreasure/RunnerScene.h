#pragma once
#include <string>

#include "MiniGames/MiniGameNames.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Scene.h"

namespace app {

// The authored content of a runner scene: its game, and the art of its character, obstacles and sky.
struct RunnerSceneData {
    MiniGameNames game = MiniGameNames::RaspberryTreasure;
    std::string character;
    engine::Vector3 tailRoot{};  // where its tail grows, from the middle of the picture
    std::string obstacles[2];
};

// Builds a runner scene: camera, a four-line parallax landscape with a day and a night look and random
// decorations, the character (a rig) off screen on the left with its five states and the close button on
// its canvas, the obstacle pool with gifts and the rocket, the gifts bar, the tutorial with its overlay and
// zone, the idle hint, the music and the curtain.
class RunnerScene {
public:
    static constexpr float StartX = 10.5f;
    static constexpr float FinishX = -10.5f;
    static constexpr float RoadY = -3.0f;
    static constexpr float RunnerStartX = -12.0f;

    static void Build(engine::Scene& scene, const RunnerSceneData& data);
};

}  // namespace app
