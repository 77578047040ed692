/*
 * Turns tween states into tasks by polling handles that are held by value, so the caller need not
 * keep its own handle during a wait. The bounce builds its own sequence and is timed separately by
 * a plain delay.
 */
#include "Extensions/TweenExtensions.h"

#include "engine/tasks/Delay.h"
#include "engine/tween/TransformTweens.h"

namespace app {

engine::Task<> TweenExtensions::GetAwaiter(engine::Tween tween) {
    auto playing = [tween] { return tween.IsPlaying(); };
    co_await engine::WaitWhile(playing);
}

engine::Task<> TweenExtensions::GetAwaiter(engine::Tween tween, engine::CancellationToken token) {
    // Registered before the wait, so the tween is gone by the time the wait reports the cancellation.
    auto kill = [tween] { tween.Kill(false); };
    engine::CancellationRegistration registration = token.Register(kill);
    auto playing = [tween] { return tween.IsPlaying(); };
    co_await engine::WaitWhile(playing, token);
}

engine::Task<> TweenExtensions::GetPlayAwaiter(engine::Sequence sequence, engine::CancellationToken token) {
    sequence.Play();
    // Tests IsActive rather than IsPlaying, because a paused sequence no longer plays but is still
    // active and must keep the wait going.
    auto active = [sequence] { return sequence.IsActive(); };
    co_await engine::WaitWhile(active, token);
}

engine::Task<> TweenExtensions::DoBouncing(engine::Transform& transform, float multiplayer, float duration,
                                           bool loop) {
    engine::Vector3 scale = transform.LocalScale();
    engine::Sequence bounce = engine::Sequence::Create();
    // With a scale of 1, a multiplayer of 1.2 and a duration of 0.4, it reaches 1.2 after 0.2 s
    // and is back at 1 after another 0.2 s.
    bounce.Append(engine::ScaleTo(transform, scale * multiplayer, duration / 2.0f));
    bounce.Append(engine::ScaleTo(transform, scale, duration / 2.0f));
    // Ties the bounce to the object's life; an endless loop would otherwise go on scaling a
    // transform that no longer exists.
    bounce.SetLink(transform.GetGameObject());
    if (loop) bounce.SetLoops(-1);
    co_await engine::Delay(duration);
}

}  // namespace app
