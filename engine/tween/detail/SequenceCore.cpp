/*
 * Plays tweens and callbacks, sorted by start time, along one local timeline. AddTween and
 * AddCallback place items through Insert, which stretches duration; Render then splits the time to
 * cover into Traverse calls, which move the overlapping tweens and fire what was crossed. loop_,
 * local_ and inclusive_ remember where the last Render stopped, so the next one covers only the
 * stretch since then. Stopped is tested after user code has run, as a callback may end the
 * sequence.
 */
#include "engine/tween/detail/SequenceCore.h"

#include <algorithm>

namespace engine::detail {

void SequenceCore::Insert(Item item) {
    // An item goes after others with the same start, so ties keep the order in which they were
    // added.
    auto pos = std::upper_bound(items_.begin(), items_.end(), item.start,
                                [](double s, const Item& i) { return s < i.start; });
    duration = static_cast<float>(std::max(static_cast<double>(duration), item.start + item.span));
    items_.insert(pos, std::move(item));
}

void SequenceCore::AddTween(double at, std::unique_ptr<TweenCore> tween) {
    // Must come before the span is worked out, which needs a duration in seconds and not a speed.
    tween->ResolveSpeed();
    if (tween->loops < 1) tween->loops = 1;
    Item item;
    // The delay moves into the start: at 1, with delay 0.5, duration 2 and 3 loops, the item
    // starts at 1.5, spans 6 and ends at 7.5.
    item.start = at + tween->delay;
    item.span = static_cast<double>(tween->duration) * tween->loops;
    tween->delay = 0.0f;
    tween->parent = this;
    item.tween = std::move(tween);
    lastStart = at;
    Insert(std::move(item));
}

void SequenceCore::AddCallback(double at, std::function<void()> callback) {
    Item item;
    item.start = at;
    item.callback = std::move(callback);
    lastStart = at;
    Insert(std::move(item));
}

bool SequenceCore::TargetsAlive() const {
    if (!TweenCore::TargetsAlive()) return false;
    for (const auto& i : items_) {
        if (i.tween && !i.tween->TargetsAlive()) return false;
    }
    return true;
}

void SequenceCore::MarkDead(const std::function<void(TweenCore&)>& release) {
    if (dead) return;
    TweenCore::MarkDead(release);
    for (auto& i : items_) {
        if (i.tween) i.tween->MarkDead(release);
    }
}

void SequenceCore::Render(int64_t loop, double pos) {
    if (loop_ < 0) {
        loop_ = 0;
        local_ = 0.0;
        inclusive_ = true;
    }
    int passes = 0;
    while (loop_ < loop) {
        const double end = Backward(loop_) ? 0.0 : duration;
        Traverse(local_, end, inclusive_, true);
        inclusive_ = false;
        if (Stopped()) return;
        ++loop_;
        // A frame longer than many loops plays a bounded number of passes and skips the rest.
        if (++passes >= 64 && loop_ < loop) loop_ = loop;
        if (loopType == LoopType::Restart) {
            // Rewinds without firing callbacks of this sequence; inclusive_ then lets a callback
            // at 0 fire again in the new pass.
            Traverse(duration, 0.0, true, false);
            local_ = 0.0;
            inclusive_ = true;
        } else {
            // When the direction flips, the next pass starts at end and nothing is rewound.
            // inclusive_ stays false, so a callback at the turning point does not fire twice.
            const double from = Backward(loop_) ? duration : 0.0;
            if (from != end) Traverse(end, from, false, false);
            local_ = from;
        }
    }
    const double to = Local(loop, pos);
    Traverse(local_, to, inclusive_, true);
    inclusive_ = false;
    local_ = to;
}

void SequenceCore::Traverse(double from, double to, bool inclusive, bool fire) {
    if (to >= from) {
        // The range leaves out from, so a frame boundary fires once: a callback at 1 fires on the
        // step from 0.5 to 1, not on the one from 1 to 1.5.
        auto crossed = [&](double x) { return (x > from || (inclusive && x == from)) && x <= to; };
        for (auto& it : items_) {
            if (!it.tween) {
                if (fire && crossed(it.start)) {
                    InvokeCallback(it.callback, "sequence");
                    if (Stopped()) return;
                }
                continue;
            }
            const double end = it.start + it.span;
            if (to < it.start || from > end) continue;
            TweenCore& t = *it.tween;
            // A step past the end still lands on it: start 1, span 2 and to = 4 give 2, not 3.
            t.GotoElapsed(std::clamp(to - it.start, 0.0, it.span));
            if (Stopped()) return;
            if (!fire) continue;
            InvokeCallback(t.onUpdate, "OnUpdate");
            if (Stopped()) return;
            if (crossed(end)) {
                InvokeCallback(t.onComplete, "OnComplete");
                if (Stopped()) return;
            }
        }
        return;
    }
    auto crossed = [&](double x) { return (x < from || (inclusive && x == from)) && x >= to; };
    // Walked from last to first, so where tweens overlap on one property the earliest is written
    // last and its value stays.
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
        if (!it->tween) {
            if (fire && crossed(it->start)) {
                InvokeCallback(it->callback, "sequence");
                if (Stopped()) return;
            }
            continue;
        }
        const double end = it->start + it->span;
        TweenCore& t = *it->tween;
        // A tween that has not started has nothing to undo, and moving it now would make it read
        // its start value too early.
        if (!t.started || to > end || from < it->start) continue;
        t.GotoElapsed(std::clamp(to - it->start, 0.0, it->span));
        if (Stopped()) return;
        if (!fire) continue;
        InvokeCallback(t.onUpdate, "OnUpdate");
        if (Stopped()) return;
    }
}

}  // namespace engine::detail
