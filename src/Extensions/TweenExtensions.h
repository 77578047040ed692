#pragma once
#include "engine/scene/Transform.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace app {

// Awaiting and bouncing on the engine's tweens. The waits poll the tween once a frame, so they end in the
// first frame in which the condition holds, not inside the tween step that caused it.
class TweenExtensions {
public:
    // Ends once the tween no longer plays: completed, killed or paused. Never cancelled.
    static engine::Task<> GetAwaiter(engine::Tween tween);
    // The same; a cancellation kills the tween where it stands (no jump to its end) and ends the wait with
    // OperationCanceled.
    static engine::Task<> GetAwaiter(engine::Tween tween, engine::CancellationToken token);
    // Plays the sequence and ends once it has completed or been killed; a pause does not end the wait. A
    // cancellation ends the wait with OperationCanceled and leaves the sequence running.
    static engine::Task<> GetPlayAwaiter(engine::Sequence sequence, engine::CancellationToken token = {});
    static bool IsPaused(const engine::Tween& tween) { return tween.IsPaused(); }
    // Scales the transform to `multiplayer` times its present local scale over half of `duration` and back
    // over the other half (forever with `loop`), with the default ease. The task ends after `duration`
    // seconds of game time whatever the bounce does meanwhile.
    static engine::Task<> DoBouncing(engine::Transform& transform, float multiplayer, float duration,
                                     bool loop = false);
};

}  // namespace app
