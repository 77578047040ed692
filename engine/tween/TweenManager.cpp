/*
 * Owns the top-level cores in active_, in creation order, and maps handles to cores through
 * slots_, whose generation rises when a core is released. Each frame Tick passes the cores to
 * Advance, and Finish ends them, whether they complete, are killed, lose their target or are
 * dropped at shutdown. Finish only marks a core dead and Compact frees it later, so user callbacks
 * may kill tweens or make new ones while a loop over active_ is running.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "engine/tween/detail/TweenCore.h"

namespace engine {

using detail::TweenCore;
using detail::TweenEnd;

TweenManager::TweenManager(Runtime& runtime) : runtime_(runtime), random_(std::random_device{}()) {
    phase_ = runtime_.AddPhaseCallback(FramePhase::Tweens, 0, [this] { Tick(); });
    // Before any service goes: awaiters resumed here may still use the task scheduler.
    runtime_.AddShutdownHook([this] { Shutdown(); });
}

TweenManager::~TweenManager() {
    runtime_.RemovePhaseCallback(phase_);
    Shutdown();
}

void TweenManager::Shutdown() {
    // Set before the loop so that Add refuses new tweens and code resumed by Finish cannot
    // lengthen the list. A second call finds nothing left to end.
    shuttingDown_ = true;
    for (size_t i = 0; i < active_.size(); ++i) {
        if (active_[i] && !active_[i]->dead) Finish(*active_[i], TweenEnd::Shutdown);
    }
    Compact();
}

size_t TweenManager::ActiveCount() const {
    return static_cast<size_t>(
        std::count_if(active_.begin(), active_.end(), [](const auto& c) { return c && !c->dead; }));
}

Tween TweenManager::Add(std::unique_ptr<TweenCore> core) {
    if (shuttingDown_) return {};
    uint32_t slot;
    if (!freeSlots_.empty()) {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        slot = static_cast<uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    core->slot = slot;
    slots_[slot].core = core.get();
    active_.push_back(std::move(core));
    return Tween(weak_from_this(), slot, slots_[slot].generation);
}

TweenCore* TweenManager::Resolve(uint32_t slot, uint32_t generation) const {
    if (slot >= slots_.size() || slots_[slot].generation != generation) return nullptr;
    return slots_[slot].core;
}

Tween TweenManager::HandleOf(const TweenCore& core) {
    if (core.dead) return {};
    return Tween(weak_from_this(), core.slot, slots_[core.slot].generation);
}

std::unique_ptr<TweenCore> TweenManager::TakeForSequence(TweenCore& core) {
    if (core.dead) throw std::logic_error("A tween that has ended cannot go into a sequence");
    if (core.parent) throw std::logic_error("A tween cannot go into two sequences");
    if (core.started) throw std::logic_error("A tween that has started cannot go into a sequence");
    for (auto it = active_.rbegin(); it != active_.rend(); ++it) {
        // Moving the core out leaves a null entry instead of erasing it, so indices in a running
        // Tick or KillTweensOf loop stay right. The slot is untouched, so existing handles still
        // resolve.
        if (it->get() == &core) return std::move(*it);
    }
    throw std::logic_error("The tween is not one of this engine's");
}

int TweenManager::KillTweensOf(const Object& target, bool complete) {
    const ObjectHandle* handle = target.Handle().get();
    int count = 0;
    // Only entries present now are visited, so a tween made by an OnKill or OnComplete callback
    // survives even with the same target.
    const size_t n = active_.size();
    for (size_t i = 0; i < n; ++i) {
        TweenCore* c = active_[i].get();
        if (!c || c->dead || c->target.get() != handle) continue;
        Kill(*c, complete);
        ++count;
    }
    return count;
}

void TweenManager::Kill(TweenCore& core, bool complete) {
    if (core.dead || core.parent) return;
    if (complete) {
        Complete(core);
        return;
    }
    Finish(core, TweenEnd::Killed);
}

void TweenManager::Complete(TweenCore& core) {
    if (core.dead || core.parent) return;
    if (!core.TargetsAlive()) {
        Finish(core, TweenEnd::TargetLost);
        return;
    }
    core.delayElapsed = core.delay;
    if (core.loops < 0) {
        const double d = core.duration;
        // A forever loop gets a finite count that ends with the current pass: 2.5 s elapsed at 1 s
        // per loop gives 2 + 1 = 3. One that has not started, or has zero length, gets a single
        // loop.
        core.loops = (core.started && d > 0.0) ? static_cast<int>(core.elapsed / d) + 1 : 1;
    }
    core.GotoElapsed(std::numeric_limits<double>::infinity());
    if (core.dead) return;
    detail::InvokeCallback(core.onUpdate, "OnUpdate");
    Finish(core, TweenEnd::Completed);
}

void TweenManager::Tick() {
    const Time& time = runtime_.GetTime();
    // Tweens made from here on start next frame.
    const size_t n = active_.size();
    for (size_t i = 0; i < n; ++i) {
        // Fetched by index each time, since a callback may grow active_ and move its storage; the
        // core itself stays put.
        TweenCore* c = active_[i].get();
        if (!c || c->dead) continue;
        Advance(*c, c->timeKind == TimeKind::Scaled ? time.deltaTime : time.unscaledDeltaTime);
    }
    Compact();
}

void TweenManager::Advance(TweenCore& c, double delta) {
    if (c.paused) return;
    if (!c.TargetsAlive()) {
        Finish(c, TweenEnd::TargetLost);
        return;
    }
    // A negative time scale holds the tween still instead of running it backwards.
    double step = std::max(0.0, delta * c.timeScale);
    if (c.delayElapsed < c.delay) {
        c.delayElapsed += step;
        if (c.delayElapsed < c.delay) return;
        // Time beyond the delay is carried over: with 0.4 of 0.5 s served, a 0.2 s step starts the
        // tween 0.1 s in.
        step = c.delayElapsed - c.delay;
        c.delayElapsed = c.delay;
    }
    const bool finished = c.GotoElapsed(c.elapsed + step);
    if (c.dead) return;
    detail::InvokeCallback(c.onUpdate, "OnUpdate");
    if (finished) Finish(c, TweenEnd::Completed);
}

void TweenManager::Release(TweenCore& core) {
    Slot& s = slots_[core.slot];
    if (s.core != &core) return;
    s.core = nullptr;
    // Zero is skipped on wrap-around: default handles carry slot 0 and generation 0, and
    // operator== would take a live tween's handle for one of them.
    if (++s.generation == 0) s.generation = 1;
    freeSlots_.push_back(core.slot);
}

void TweenManager::Finish(TweenCore& c, TweenEnd why) {
    if (c.dead) return;
    // Marking comes first so that handles are stale before user code runs, and a callback that
    // kills this same tween again changes nothing.
    c.MarkDead([this](TweenCore& t) { Release(t); });
    auto onComplete = std::move(c.onComplete);
    auto onKill = std::move(c.onKill);
    auto done = std::move(c.done);
    c.onComplete = nullptr;
    c.onKill = nullptr;
    const bool loud = why == TweenEnd::Completed || why == TweenEnd::Killed;
    if (why == TweenEnd::Completed) detail::InvokeCallback(onComplete, "OnComplete");
    if (loud) detail::InvokeCallback(onKill, "OnKill");
    if (done) {
        if (loud) {
            // A kill is a normal end for awaiters; AwaitEnd turns it into a cancellation if its
            // token was cancelled.
            done->TrySetResult();
        } else {
            done->TrySetCanceled();
        }
    }
}

void TweenManager::Compact() {
    // Dead tweens are freed only here, so a tween ended mid-step (by a callback) stays valid until its step
    // is over; freeing happens after the list is settled, as a freed callback may make new tweens.
    for (auto& c : active_) {
        if (c && c->dead) graveyard_.push_back(std::move(c));
    }
    std::erase_if(active_, [](const auto& c) { return !c; });
    auto freed = std::move(graveyard_);
    graveyard_.clear();
    freed.clear();
}

}  // namespace engine
