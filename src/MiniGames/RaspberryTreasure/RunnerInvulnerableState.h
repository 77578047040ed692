#pragma once
#include "MiniGames/RaspberryTreasure/IRunnerState.h"
#include "engine/scene/Component.h"

namespace app {

class Runner;

// The recovery after a crash (0.83 s, and the runner's restart delay after it): nothing counts.
class RunnerInvulnerableState : public engine::Component, public IRunnerState {
public:
    Runner* runner = nullptr;
    float invulnerableTime = 0.83f;

    engine::Task<> Play() override;
    void OnCollision(engine::Collider2D&) override {}
};

}  // namespace app
