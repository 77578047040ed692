#pragma once
#include "MiniGames/RaspberryTreasure/IRunnerState.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace app {

class RaspberryTreasureGift;
class Runner;

// The rocket boost: 1 s after the catch the world runs fast for 8 s. Obstacles pass through; gifts count.
class RunnerBoostState : public engine::Component, public IRunnerState {
public:
    Runner* runner = nullptr;

    engine::Task<> Play() override;
    void OnCollision(engine::Collider2D& other) override;
    float BoostTime() const { return boostTime_; }

    engine::Event<RaspberryTreasureGift&> OnGiftCollected;

private:
    float boostTime_ = 8.0f;
};

}  // namespace app
