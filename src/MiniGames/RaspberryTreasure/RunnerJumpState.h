#pragma once
#include "MiniGames/RaspberryTreasure/IRunnerState.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace app {

class RaspberryTreasureGift;
class RocketBooster;
class Runner;

// A jump in three equal parts: up to `jumpForce` (and half a unit forward), a hold, down to the ground.
// Gifts and the rocket are caught all along; landing on an obstacle during the descent is a crash, once
// per jump.
class RunnerJumpState : public engine::Component, public IRunnerState {
public:
    Runner* runner = nullptr;
    float jumpForce = 2.4f;
    float jumpDuration = 1.2f;

    engine::Task<> Play() override;
    void OnCollision(engine::Collider2D& other) override;
    bool CanCrash() const { return canCrash_; }

    engine::Event<RaspberryTreasureGift&> OnGiftCollected;
    engine::Event<RocketBooster&> OnRocketCollected;
    engine::Event<bool> OnJumpedOnObstacle;

private:
    bool canCrash_ = false;
};

}  // namespace app
