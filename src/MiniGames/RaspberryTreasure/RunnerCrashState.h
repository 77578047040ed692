#pragma once
#include "MiniGames/RaspberryTreasure/IRunnerState.h"
#include "engine/scene/Component.h"

namespace app {

class Runner;

// The crash itself: 2 s after running into an obstacle, 1.17 s after landing on one. Nothing counts.
class RunnerCrashState : public engine::Component, public IRunnerState {
public:
    Runner* runner = nullptr;
    float crashTimeUp = 1.17f;
    float crashTimeFront = 2.0f;

    engine::Task<> Play() override;
    void OnCollision(engine::Collider2D&) override {}
};

}  // namespace app
