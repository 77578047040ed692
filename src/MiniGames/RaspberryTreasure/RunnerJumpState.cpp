/*
 * Moves the runner's transform through the jump while OnCollision sorts what it touches into
 * events. The two share canCrash_, so whether an obstacle counts depends on how far Play has got.
 */
#include "MiniGames/RaspberryTreasure/RunnerJumpState.h"

#include "MiniGames/RaspberryTreasure/Obstacle.h"
#include "MiniGames/RaspberryTreasure/RaspberryTreasureGift.h"
#include "MiniGames/RaspberryTreasure/RaspberryTreasureTags.h"
#include "MiniGames/RaspberryTreasure/RocketBooster.h"
#include "MiniGames/RaspberryTreasure/Runner.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/Delay.h"
#include "engine/tween/TransformTweens.h"

namespace app {

engine::Task<> RunnerJumpState::Play() {
    // Closed here because a jump that hits nothing ends with the flag still open.
    canCrash_ = false;
    int pick = runner->Random() ? runner->Random()->Range(0, 3) : 0;
    if (pick == 0) {
        runner->PlayJump1();
    } else if (pick == 1) {
        runner->PlayJump2();
    } else {
        runner->PlayJump3();
    }
    auto token = DestroyToken();
    auto& body = runner->GetTransform();
    // With the default 1.2 s each part takes 0.4 s, so obstacles start to count at 0.8 s.
    float part = jumpDuration / 3.0f;
    // The targets are fixed local positions, not offsets, so the jump ends at x -3.5 wherever it
    // began.
    auto up = engine::LocalMoveTo(body, {-3.0f, jumpForce, 0.0f}, part);
    up.SetEase(engine::Ease::InCubic);
    co_await up.Await(token);
    co_await engine::Delay(part, token);
    canCrash_ = true;
    auto down = engine::LocalMoveTo(body, {-3.5f, Runner::GroundY, 0.0f}, part);
    down.SetEase(engine::Ease::InOutCubic);
    co_await down.Await(token);
}

void RunnerJumpState::OnCollision(engine::Collider2D& other) {
    auto& object = other.GetGameObject();
    if (other.CompareTag(RaspberryTreasureTags::Gifts)) {
        if (auto* gift = object.GetComponent<RaspberryTreasureGift>()) OnGiftCollected.Raise(*gift);
    } else if (other.CompareTag(RaspberryTreasureTags::Rocket)) {
        if (auto* rocket = object.GetComponent<RocketBooster>()) OnRocketCollected.Raise(*rocket);
    } else if (other.CompareTag(RaspberryTreasureTags::Obstacles) && canCrash_) {
        runner->PlayCrushUp();
        object.GetComponent<Obstacle>()->Crush();
        // Closed before the event, so a second obstacle touched in the same descent raises
        // nothing; the event's `false` means it was not a front crash.
        canCrash_ = false;
        OnJumpedOnObstacle.Raise(false);
    }
}

}  // namespace app
