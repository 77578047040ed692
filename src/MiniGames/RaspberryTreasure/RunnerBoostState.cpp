/*
 * Turns the runner's boost on and off around two timed waits, and of the collisions it is given
 * passes on gifts alone.
 */
#include "MiniGames/RaspberryTreasure/RunnerBoostState.h"

#include "MiniGames/RaspberryTreasure/RaspberryTreasureGift.h"
#include "MiniGames/RaspberryTreasure/RaspberryTreasureTags.h"
#include "MiniGames/RaspberryTreasure/Runner.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Delay.h"

namespace app {

engine::Task<> RunnerBoostState::Play() {
    // The same token ties both waits to this component's lifetime.
    auto token = DestroyToken();
    co_await engine::Delay(1.0, token);
    runner->ActiveBoost(true);
    co_await engine::Delay(boostTime_, token);
    runner->ActiveBoost(false);
}

void RunnerBoostState::OnCollision(engine::Collider2D& other) {
    if (!other.CompareTag(RaspberryTreasureTags::Gifts)) return;
    // A tagged object without the gift component raises nothing.
    if (auto* gift = other.GetGameObject().GetComponent<RaspberryTreasureGift>()) OnGiftCollected.Raise(*gift);
}

}  // namespace app
