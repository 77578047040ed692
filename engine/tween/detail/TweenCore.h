#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/scene/Object.h"
#include "engine/tasks/CompletionSource.h"
#include "engine/tasks/TimeKind.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"

namespace engine::detail {

// Why a tween ended: its awaiters resume normally for the first two and are cancelled for the others.
enum class TweenEnd { Completed, Killed, TargetLost, Shutdown };

// The state of one tween, owned by the tween manager (or by the sequence it was added to). Time model:
// `delay` first (once, not per loop), then `elapsed` runs over loops of `duration` seconds each. Start
// values are captured on the first render, after the delay.
class TweenCore {
public:
    TweenCore() = default;
    virtual ~TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    // Settings.
    float duration = 0.0f;  // one loop; a speed (units per second) until a speed-based tween is resolved
    float delay = 0.0f;
    int loops = 1;  // -1: forever
    LoopType loopType = LoopType::Restart;
    Ease ease = DefaultEase;
    float overshoot = DefaultOvershoot;
    float amplitude = 1.0f;
    float period = 0.0f;
    float timeScale = 1.0f;
    TimeKind timeKind = TimeKind::Scaled;
    bool speedBased = false;
    bool relative = false;
    std::shared_ptr<ObjectHandle> target;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;
    std::function<void()> onKill;

    // State.
    uint32_t slot = 0;
    TweenCore* parent = nullptr;  // the sequence driving this tween
    bool paused = false;
    bool started = false;
    bool dead = false;
    double delayElapsed = 0.0;
    double elapsed = 0.0;
    std::unique_ptr<CompletionSource<>> done;  // made on the first Await

    TweenCore& Root() {
        TweenCore* c = this;
        while (c->parent) c = c->parent;
        return *c;
    }
    float Eased(float t) const { return EaseEvaluate(ease, t, overshoot, amplitude, period); }

    // Renders the tween `e` seconds after its delay. Returns true once a finite tween has reached its end
    // (a zero-length tween, looping or not, ends after one pass).
    bool GotoElapsed(double e);
    // Fixes a speed-based tween's duration from its distance (from the current value if not started yet).
    void ResolveSpeed();

    virtual bool TargetsAlive() const { return !target || target->alive; }
    // Marks this tween and everything it drives as ended; `release` frees each one's handle slot.
    virtual void MarkDead(const std::function<void(TweenCore&)>& release);

protected:
    // Progress through the current loop, 0..1, running backwards on the odd loops of a yoyo.
    float LoopProgress(int64_t loop, double pos) const;
    bool Backward(int64_t loop) const { return loopType == LoopType::Yoyo && (loop & 1) != 0; }

    virtual void Startup() {}
    virtual float SpeedDistance() const { return 0.0f; }
    virtual void Render(int64_t loop, double pos) = 0;

private:
    bool speedResolved_ = false;
};

// Runs a user callback; a failure is logged and the tweens go on.
void InvokeCallback(const std::function<void()>& callback, const char* what);

}  // namespace engine::detail
