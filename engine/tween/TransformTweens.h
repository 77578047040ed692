#pragma once
#include "engine/core/Vector3.h"
#include "engine/scene/Transform.h"
#include "engine/tween/RotateMode.h"
#include "engine/tween/ShakeRandomness.h"
#include "engine/tween/Tween.h"

namespace engine {

// Tweens of a transform. Each is tied to the transform's game object: it dies with it and
// Tween::KillTweensOf(gameObject) finds it. The single-axis ones write only their axis, so an x tween and a
// y tween on one object compose. For a move at a speed, add SetSpeedBased() (the duration is then units per
// second). Shakes and punches are linear by default and always end on the value they started from.

Tween MoveTo(Transform& transform, Vector3 end, float duration);
Tween MoveXTo(Transform& transform, float x, float duration);
Tween MoveYTo(Transform& transform, float y, float duration);
Tween LocalMoveTo(Transform& transform, Vector3 end, float duration);
Tween LocalMoveXTo(Transform& transform, float x, float duration);
Tween LocalMoveYTo(Transform& transform, float y, float duration);

// Local scale.
Tween ScaleTo(Transform& transform, Vector3 end, float duration);
Tween ScaleTo(Transform& transform, float uniform, float duration);
Tween ScaleXTo(Transform& transform, float x, float duration);

// Rotation in degrees about z.
Tween RotateTo(Transform& transform, float degrees, float duration, RotateMode mode = RotateMode::Shortest);
Tween LocalRotateTo(Transform& transform, float degrees, float duration, RotateMode mode = RotateMode::Shortest);

// Shakes the local position. `vibrato` is the number of shakes per second, `randomness` (0..180 degrees) how far
// each shake's direction may stray, `fadeOut` shrinks the shakes towards the end. Seed the randomness with
// TweenManager::SetRandomSeed for repeatable runs.
Tween ShakePosition(Transform& transform, float duration, Vector3 strength, int vibrato = 10, float randomness = 90.0f,
                    bool fadeOut = true, ShakeRandomness mode = ShakeRandomness::Full);
// Shakes the local rotation by up to `strength` degrees.
Tween ShakeRotation(Transform& transform, float duration, float strength, int vibrato = 10, float randomness = 90.0f,
                    bool fadeOut = true, ShakeRandomness mode = ShakeRandomness::Full);
// Punches the local scale towards scale + `punch` and springs back: `vibrato` swings per second, each
// `elasticity` (0..1) as far to the other side.
Tween PunchScale(Transform& transform, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1.0f);

// Moves the world position to `end` in `jumps` hops of height `power`.
Tween JumpTo(Transform& transform, Vector3 end, float power, int jumps, float duration);

}  // namespace engine
