/*
 * Builds a tween whose setter does nothing, leaving its duration and completion callback as the
 * parts that matter.
 */
#include "engine/tween/DelayedCall.h"

#include <utility>

namespace engine {

Tween DelayedCall(float delay, std::function<void()> callback, TimeKind kind) {
    Tween tween = Tween::Value(0.0f, 1.0f, delay, [](float) {});
    tween.SetEase(Ease::Linear).SetUpdate(kind);
    if (callback) tween.OnComplete(std::move(callback));
    return tween;
}

}  // namespace engine
