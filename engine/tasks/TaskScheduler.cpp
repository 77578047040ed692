#include "engine/tasks/TaskScheduler.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/tasks/OperationCanceled.h"

namespace engine {

TaskScheduler::TaskScheduler(Runtime& runtime) : runtime_(runtime) {
    phase_ = runtime_.AddPhaseCallback(FramePhase::TaskContinuations, 0, [this] { Tick(); });
}

TaskScheduler::~TaskScheduler() {
    shuttingDown_ = true;
    runtime_.RemovePhaseCallback(phase_);
    // Unwind what still waits; a frame that catches the cancellation and waits again is cancelled again.
    for (int round = 0; round < 64; ++round) {
        auto pending = std::move(waits_);
        waits_.clear();
        for (auto& w : added_) pending.push_back(w);
        added_.clear();
        if (pending.empty()) break;
        for (auto& w : pending) {
            if (w->finished) continue;
            w->cancelled = true;
            w->action = nullptr;  // timers do not fire at shutdown
            Finish(*w);
        }
    }
}

bool TaskScheduler::Add(const std::shared_ptr<Wait>& wait, const CancellationToken& token) {
    if (shuttingDown_) {
        wait->cancelled = true;
        wait->finished = true;
        return false;
    }
    if (token.CanBeCanceled()) {
        std::weak_ptr<Wait> weak = wait;
        wait->registration = token.Register([weak] {
            auto w = weak.lock();
            if (!w || w->finished) return;
            w->cancelled = true;
            Finish(*w);
        });
        if (wait->finished) return true;  // the token was already cancelled: resumed by its callback
    }
    (ticking_ ? added_ : waits_).push_back(wait);
    return true;
}

void TaskScheduler::AddTimer(double seconds, TimeKind kind, std::function<void()> action) {
    auto w = std::make_shared<Wait>();
    w->kind = Wait::Kind::Time;
    w->timeKind = kind;
    const Time& t = runtime_.GetTime();
    w->due = (kind == TimeKind::Scaled ? t.time : t.unscaledTime) + seconds;
    w->action = std::move(action);
    Add(w, {});
}

bool TaskScheduler::Due(Wait& w) {
    const Time& t = runtime_.GetTime();
    switch (w.kind) {
        case Wait::Kind::Time:
            return (w.timeKind == TimeKind::Scaled ? t.time : t.unscaledTime) + 1e-9 >= w.due;
        case Wait::Kind::Frame:
            return t.frameCount >= w.frame;
        case Wait::Kind::Predicate:
            try {
                return w.done();
            } catch (...) {
                w.error = std::current_exception();
                return true;
            }
    }
    return true;
}

void TaskScheduler::Finish(Wait& w) {
    w.finished = true;
    w.registration.Dispose();
    if (w.action) {
        auto action = std::move(w.action);
        w.action = nullptr;
        if (!w.cancelled) {
            try {
                action();
            } catch (const std::exception& e) {
                Log::Error("A scheduled action failed: {}", e.what());
            }
        }
    } else if (w.handle) {
        auto h = std::exchange(w.handle, {});
        h.resume();
    }
}

void TaskScheduler::Tick() {
    ticking_ = true;
    // Swap out the list: waits resumed here may add new waits, which go to added_ for the next frame.
    auto current = std::move(waits_);
    waits_.clear();
    size_t keep = 0;
    for (size_t i = 0; i < current.size(); ++i) {
        auto& w = current[i];
        if (w->finished) continue;
        if (Due(*w)) {
            auto hold = w;  // the resumed frame may drop its own reference
            Finish(*hold);
        } else {
            if (keep != i) current[keep] = std::move(current[i]);
            ++keep;
        }
    }
    current.resize(keep);
    ticking_ = false;
    if (!waits_.empty()) {
        // Waits added outside the tick (from a cancellation callback, say) while it ran.
        for (auto& w : waits_) current.push_back(std::move(w));
    }
    for (auto& w : added_) current.push_back(std::move(w));
    added_.clear();
    waits_ = std::move(current);
}

}  // namespace engine
