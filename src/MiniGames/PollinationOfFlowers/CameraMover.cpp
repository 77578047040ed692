/*
 * Tweens the camera to the target's x and y over duration seconds, passing its own current z back
 * in as the depth.
 */
#include "MiniGames/PollinationOfFlowers/CameraMover.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"

namespace app {

engine::Task<> CameraMover::MoveTo(engine::Vector3 target) {
    auto& t = camera->GetTransform();
    auto move = engine::MoveTo(t, {target.x, target.y, t.Position().z}, duration);
    move.SetLink(*camera);
    co_await move.Await(DestroyToken());
}

}  // namespace app
