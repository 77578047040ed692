/*
 * Picks a run clip at random and turns what the runner meets into events. Play ends as soon as the
 * clip is requested, so it does not time the run, and the first call alone waits beforehand.
 */
#include "MiniGames/RaspberryTreasure/RunnerMoveState.h"

#include "Extensions/RandomExtensions.h"
#include "MiniGames/RaspberryTreasure/Obstacle.h"
#include "MiniGames/RaspberryTreasure/RaspberryTreasureGift.h"
#include "MiniGames/RaspberryTreasure/RaspberryTreasureTags.h"
#include "MiniGames/RaspberryTreasure/Runner.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Delay.h"

namespace app {

engine::Task<> RunnerMoveState::Play() {
    if (isStart_) {
        // Cleared before the wait, so a Play begun during it would not wait as well.
        isStart_ = false;
        co_await engine::Delay(moveStartTime, DestroyToken());
    }
    bool first = runner->Random() ? RandomExtensions::RandomBool(*runner->Random()) : true;
    if (first) {
        runner->PlayMove1();
    } else {
        runner->PlayMove2();
    }
}

void RunnerMoveState::OnCollision(engine::Collider2D& other) {
    auto& object = other.GetGameObject();
    if (other.CompareTag(RaspberryTreasureTags::Gifts)) {
        if (auto* gift = object.GetComponent<RaspberryTreasureGift>()) OnGiftCollected.Raise(*gift);
    } else if (other.CompareTag(RaspberryTreasureTags::Obstacles)) {
        auto* obstacle = object.GetComponent<Obstacle>();
        runner->PlayCrashFront();
        obstacle->Crush();
        // Raised after the runner's clip and the obstacle's Crush; the jump state's event carries
        // false instead.
        OnFacedWithObstacle.Raise(true);
    }
}

}  // namespace app
