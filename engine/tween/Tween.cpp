/*
 * Turns calls on a handle into edits of, or commands to, the core that a TweenManager owns. Calls
 * on an instance first resolve slot and generation through the weak manager pointer, so a default
 * or ended handle finds no core and the call falls through. Set-up methods write the core's fields
 * directly, while Kill, Complete and Await go through the manager, which runs the ending steps. A
 * sequence rules the timing and pausing of its nested tweens, so several setters test parent and
 * the pause queries read the root.
 */
#include "engine/tween/Tween.h"

#include "engine/scene/GameObject.h"
#include "engine/tasks/OperationCanceled.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/detail/PropertyTween.h"
#include "engine/tween/detail/TweenCore.h"

namespace engine {
namespace {

template <TweenValue T>
Tween MakeProperty(std::function<T()> getter, std::function<void(T)> setter, T end, float duration) {
    auto core = std::make_unique<detail::PropertyTween<T>>(std::move(getter), std::move(setter), end);
    core->duration = duration;
    return TweenManager::Current().Add(std::move(core));
}

// The co_return is never reached, but it makes this a coroutine, so the exception travels in the
// returned task instead of leaving Await at the call.
Task<> Canceled() {
    throw OperationCanceled();
    co_return;
}

// Parameters by value: the handle and the token must live as long as the wait.
Task<> AwaitEnd(Tween tween, Task<> ended, CancellationToken token) {
    auto kill = [tween] { tween.Kill(); };
    CancellationRegistration registration = token.Register(kill);
    co_await ended;
    // A killed tween sets a plain result, so without this check a wait ended by its own token
    // would look like a normal finish.
    token.ThrowIfCancellationRequested();
}

}  // namespace

Tween Tween::Make(std::function<float()> g, std::function<void(float)> s, float end, float duration) {
    return MakeProperty<float>(std::move(g), std::move(s), end, duration);
}
Tween Tween::Make(std::function<Vector2()> g, std::function<void(Vector2)> s, Vector2 end, float duration) {
    return MakeProperty<Vector2>(std::move(g), std::move(s), end, duration);
}
Tween Tween::Make(std::function<Vector3()> g, std::function<void(Vector3)> s, Vector3 end, float duration) {
    return MakeProperty<Vector3>(std::move(g), std::move(s), end, duration);
}
Tween Tween::Make(std::function<Color()> g, std::function<void(Color)> s, Color end, float duration) {
    return MakeProperty<Color>(std::move(g), std::move(s), end, duration);
}

Tween Tween::ToAlpha(std::function<Color()> getter, std::function<void(Color)> setter, float alpha,
                     float duration) {
    auto get = [getter] { return getter().a; };
    // The colour is read again at each write, so changes others made to red, green and blue since
    // the last step are kept.
    auto set = [getter, setter](float a) {
        Color c = getter();
        c.a = a;
        setter(c);
    };
    return Make(std::function<float()>(get), std::function<void(float)>(set), alpha, duration);
}

int Tween::KillTweensOf(const Object& target, bool complete) {
    return TweenManager::Current().KillTweensOf(target, complete);
}

detail::TweenCore* Tween::Core() const {
    auto m = manager_.lock();
    return m ? m->Resolve(slot_, generation_) : nullptr;
}

Tween& Tween::SetEase(Ease ease) {
    if (auto* c = Core()) c->ease = ease;
    return *this;
}

Tween& Tween::SetEase(Ease ease, float overshootOrAmplitude) {
    if (auto* c = Core()) {
        c->ease = ease;
        if (IsElasticEase(ease)) {
            c->amplitude = overshootOrAmplitude;
        } else {
            c->overshoot = overshootOrAmplitude;
        }
    }
    return *this;
}

Tween& Tween::SetEase(Ease ease, float amplitude, float period) {
    if (auto* c = Core()) {
        c->ease = ease;
        c->amplitude = amplitude;
        c->period = period;
    }
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    // The comparison fails for NaN as well as for negatives, so both give no delay. A nested tween
    // is skipped because its delay has already been folded into its start time in the sequence.
    if (auto* c = Core(); c && !c->parent) c->delay = seconds > 0.0f ? seconds : 0.0f;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (auto* c = Core(); c && !c->parent) {
        // Any negative count becomes -1, which the manager reads as forever: -3 gives -1, 0 gives
        // 1 and 4 stays 4.
        c->loops = loops < 0 ? -1 : (loops < 1 ? 1 : loops);
        c->loopType = type;
    }
    return *this;
}

Tween& Tween::SetUpdate(TimeKind kind) {
    if (auto* c = Core()) c->timeKind = kind;
    return *this;
}

Tween& Tween::SetTimeScale(float scale) {
    if (auto* c = Core()) c->timeScale = scale;
    return *this;
}

Tween& Tween::SetSpeedBased(bool speedBased) {
    if (auto* c = Core(); c && !c->started && !c->parent) c->speedBased = speedBased;
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    if (auto* c = Core(); c && !c->started) c->relative = relative;
    return *this;
}

Tween& Tween::SetTarget(const Ref<Object>& target) {
    if (auto* c = Core()) c->target = target ? target->Handle() : nullptr;
    return *this;
}

Tween& Tween::SetLink(GameObject& owner) { return SetTarget(Ref<Object>(&owner)); }

Tween& Tween::OnUpdate(std::function<void()> callback) {
    if (auto* c = Core()) c->onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (auto* c = Core()) c->onComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnKill(std::function<void()> callback) {
    if (auto* c = Core()) c->onKill = std::move(callback);
    return *this;
}

void Tween::Kill(bool complete) const {
    auto m = manager_.lock();
    // The locked pointer keeps the manager alive while Kill runs user callbacks.
    if (auto* c = m ? m->Resolve(slot_, generation_) : nullptr) m->Kill(*c, complete);
}

void Tween::Complete() const {
    auto m = manager_.lock();
    if (auto* c = m ? m->Resolve(slot_, generation_) : nullptr) m->Complete(*c);
}

void Tween::Pause() const {
    if (auto* c = Core(); c && !c->parent) c->paused = true;
}

void Tween::Play() const {
    if (auto* c = Core(); c && !c->parent) c->paused = false;
}

bool Tween::IsActive() const { return Core() != nullptr; }

bool Tween::IsPlaying() const {
    auto* c = Core();
    return c && !c->Root().paused;
}

bool Tween::IsPaused() const {
    auto* c = Core();
    return c && c->Root().paused;
}

float Tween::Duration() const {
    auto* c = Core();
    // Until a speed-based tween starts, the field may still hold a speed, so 0 is returned instead
    // of a misleading length.
    return c && (!c->speedBased || c->started) ? c->duration : 0.0f;
}

float Tween::TimeScale() const {
    auto* c = Core();
    return c ? c->timeScale : 1.0f;
}

Task<> Tween::Await(CancellationToken token) const {
    auto m = manager_.lock();
    detail::TweenCore* c = m ? m->Resolve(slot_, generation_) : nullptr;
    // Finish fulfils the completion source of a top-level core, so a nested tween waits on its
    // root; a cancelled token likewise kills the whole sequence.
    if (c) c = &c->Root();
    // Tested before the stale check, so a cancelled token gives a cancelled task even when the
    // tween has already ended.
    if (token.IsCancellationRequested()) {
        if (c) m->Kill(*c, false);
        return Canceled();
    }
    if (!c) return CompletedTask();
    // One source is shared by all awaiters of this core and made on first need, so a tween nobody
    // awaits carries none.
    if (!c->done) c->done = std::make_unique<CompletionSource<>>();
    Task<> ended = c->done->GetTask();
    return AwaitEnd(m->HandleOf(*c), std::move(ended), std::move(token));
}

}  // namespace engine
