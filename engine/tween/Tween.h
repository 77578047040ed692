#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TimeKind.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/detail/TweenValue.h"

namespace engine {

class GameObject;
class TweenManager;
namespace detail {
class TweenCore;
}

// A handle to a tween: cheap to copy, safe to keep. Once the tween has ended (completed or killed) the handle
// is stale: queries read false and everything else does nothing (a generation check, like Ref).
//
// A tween plays as soon as it is made, from the values its property has when it first moves (after its
// delay), with the engine's default ease (DefaultEase). Set it up in the same frame it is made, and before it
// goes into a sequence: a sequence takes its timing (delay, duration, loops, speed) when the tween is added;
// afterwards the sequence drives it and its own Kill/Complete/Pause/Play do nothing. Main thread only.
// Callbacks: one that throws is logged. OnUpdate runs after each step, OnComplete when the tween reaches its
// end (also through Complete()), OnKill when it ends for any reason but the loss of its target or the engine
// shutting down; by the time OnComplete and OnKill run the handle is already stale. A zero-length tween
// writes its end value on its first step (the same frame when it is made in Update or a task continuation)
// and completes there.
class Tween {
public:
    Tween() = default;

    // A tween of any value through a getter and a setter (volumes, colours, material values...). Give it a
    // target (SetTarget / SetLink) when the setter writes into a scene object, so it dies with it.
    template <TweenValue T, typename Getter, typename Setter>
    static Tween To(Getter getter, Setter setter, T end, float duration) {
        return Make(std::function<T()>(std::move(getter)), std::function<void(T)>(std::move(setter)), end,
                    duration);
    }
    // A tween that only hands each value to `onValue`, from `from` to `to`.
    template <TweenValue T, typename OnValue>
    static Tween Value(T from, T to, float duration, OnValue onValue) {
        return Make(std::function<T()>([from] { return from; }), std::function<void(T)>(std::move(onValue)), to,
                    duration);
    }
    // A tween of the alpha of a colour property; it writes only alpha, so it composes with colour tweens.
    static Tween ToAlpha(std::function<Color()> getter, std::function<void(Color)> setter, float alpha,
                         float duration);
    // Kills (or completes) every top-level tween whose target is `target`; returns how many.
    static int KillTweensOf(const Object& target, bool complete = false);

    // Set-up; each returns this handle for chaining.
    Tween& SetEase(Ease ease);
    // Back: the overshoot; Elastic: the amplitude (with the usual period).
    Tween& SetEase(Ease ease, float overshootOrAmplitude);
    Tween& SetEase(Ease ease, float amplitude, float period);
    Tween& SetDelay(float seconds);
    // `loops` passes (-1: forever); a loop count below 1 reads as 1.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    Tween& SetUpdate(TimeKind kind);
    // Multiplies the time this tween sees (2: twice as fast).
    Tween& SetTimeScale(float scale);
    // Reads the duration as a speed in units per second; the duration becomes distance / speed.
    Tween& SetSpeedBased(bool speedBased = true);
    // Reads the end value as an offset from the start value.
    Tween& SetRelative(bool relative = true);
    // Ties the tween to an object: it dies quietly with it and KillTweensOf(object) finds it.
    Tween& SetTarget(const Ref<Object>& target);
    Tween& SetLink(GameObject& owner);
    Tween& OnUpdate(std::function<void()> callback);
    Tween& OnComplete(std::function<void()> callback);
    Tween& OnKill(std::function<void()> callback);

    // Control.
    // Ends the tween where it stands, or first jumps it to its end (a forever loop: the end of this loop).
    void Kill(bool complete = false) const;
    void Complete() const;
    // Stops and resumes advancing, where it stands.
    void Pause() const;
    void Play() const;

    // Queries.
    bool IsActive() const;   // not ended yet (playing or paused)
    bool IsPlaying() const;  // active and not paused
    bool IsPaused() const;
    float Duration() const;  // one loop (a speed-based tween: once resolved)
    float TimeScale() const;

    // Resumes when the tween completes or is killed, not when it is paused. A cancelled token kills the tween
    // where it stands and ends the wait with OperationCanceled; so does the loss of its target (the awaiting
    // code most likely belongs to it) and the engine shutting down. A nested tween waits for its sequence.
    Task<> Await(CancellationToken token = {}) const;

    bool operator==(const Tween& o) const { return slot_ == o.slot_ && generation_ == o.generation_; }

private:
    friend class TweenManager;
    friend class Sequence;
    detail::TweenCore* Core() const;
    std::shared_ptr<TweenManager> Manager() const { return manager_.lock(); }

    Tween(std::weak_ptr<TweenManager> manager, uint32_t slot, uint32_t generation)
        : manager_(std::move(manager)), slot_(slot), generation_(generation) {}

    static Tween Make(std::function<float()> getter, std::function<void(float)> setter, float end, float duration);
    static Tween Make(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end,
                      float duration);
    static Tween Make(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end,
                      float duration);
    static Tween Make(std::function<Color()> getter, std::function<void(Color)> setter, Color end, float duration);

    std::weak_ptr<TweenManager> manager_;
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
};

}  // namespace engine
