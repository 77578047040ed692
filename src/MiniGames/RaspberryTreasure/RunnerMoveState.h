#pragma once
#include "MiniGames/RaspberryTreasure/IRunnerState.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace app {

class RaspberryTreasureGift;
class Runner;

// Running along: gifts are collected, an obstacle is a front crash. The first time it waits 0.5 s before
// the run animation starts.
class RunnerMoveState : public engine::Component, public IRunnerState {
public:
    Runner* runner = nullptr;
    float moveStartTime = 0.5f;

    engine::Task<> Play() override;
    void OnCollision(engine::Collider2D& other) override;

    engine::Event<bool> OnFacedWithObstacle;
    engine::Event<RaspberryTreasureGift&> OnGiftCollected;

private:
    bool isStart_ = true;
};

}  // namespace app
