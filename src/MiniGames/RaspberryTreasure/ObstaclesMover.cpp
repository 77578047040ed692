/*
 * Drives the road as one endless task: take an obstacle from the factory, tween it to the finish,
 * give it back, repeat. Each run is awaited before the next begins, so moveSequence_ is the single
 * handle that Pause and Resume need. The spawn pause is read just between runs.
 */
#include "MiniGames/RaspberryTreasure/ObstaclesMover.h"

#include <cmath>
#include <exception>

#include "MiniGames/RaspberryTreasure/Obstacle.h"
#include "MiniGames/RaspberryTreasure/ObstaclesFactory.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/Delay.h"
#include "engine/tween/TransformTweens.h"

namespace app {

engine::Task<> ObstaclesMover::Move() {
    auto token = DestroyToken();
    try {
        while (GetGameObject().ActiveInHierarchy()) {
            if (!isSpawnPausing_) {
                Obstacle& obstacle = GetObstacle();
                moveSequence_ = engine::Sequence::Create();
                moveSequence_.Append(MoveObstacle(obstacle));
                moveSequence_.SetLink(GetGameObject());
                engine::Sequence run = moveSequence_;
                co_await run.Await(token);
                DestroyObstacle(obstacle);
            } else {
                // Gives up the frame while no run is wanted; without this wait the loop would spin
                // and block the game.
                co_await engine::NextFrame(token);
            }
        }
    } catch (const std::exception& e) {
        engine::Log::Warning("Move interrupted: {}", e.what());
    }
}

Obstacle& ObstaclesMover::GetObstacle() {
    Obstacle& next = factory_->Create();
    next.GetTransform().SetPosition(startAnchor->GetTransform().Position());
    obstacle_ = &next;
    return next;
}

engine::Tween ObstaclesMover::MoveObstacle(Obstacle& obstacle) {
    auto& t = obstacle.GetTransform();
    engine::Vector3 from = t.LocalPosition();
    // This local x becomes the obstacle's own, so the marker and the obstacle must share the same
    // parent space.
    engine::Vector3 to = finishAnchor->GetTransform().LocalPosition();
    float distance = std::hypot(to.x - from.x, to.y - from.y);
    // The duration is fixed here, so a later change of speed_ leaves this run alone. For 16 units
    // it is 4 s at speed 4 and about 1.07 s at 15.
    auto move = engine::LocalMoveXTo(t, to.x, distance / speed_);
    move.SetEase(engine::Ease::Linear);
    return move;
}

void ObstaclesMover::DestroyObstacle(Obstacle& obstacle) {
    if (obstacle_ == &obstacle) obstacle_ = nullptr;
    factory_->Destroy(obstacle);
}

}  // namespace app
