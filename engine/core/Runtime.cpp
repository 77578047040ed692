/*
 * Runs frames as a fixed sequence of phases and owns the services that live as long as the
 * runtime. Each step advances time, drains the main-thread queue after the Events phase, and runs
 * the callbacks of each phase by order. Additions and removals made while a phase runs are
 * deferred, so the list being walked is not shifted by them. Teardown alternates queue drains with
 * hooks and service destruction while this runtime is still current.
 */
#include "engine/core/Runtime.h"

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {
thread_local Runtime* currentRuntime = nullptr;
}

// Remembers the runtime it replaces so the destructor can restore it; nested runtimes must
// therefore end in reverse order. The first Step measures from this moment.
Runtime::Runtime(Clock& clock) : clock_(&clock), previous_(currentRuntime), lastClock_(clock.Now()) {
    currentRuntime = this;
}

Runtime::~Runtime() {
    // Work already posted (a finished download, a fetched value) completes while every service is alive.
    queue_.Drain();
    shuttingDown_ = true;
    for (auto it = shutdownHooks_.rbegin(); it != shutdownHooks_.rend(); ++it) (*it)();
    shutdownHooks_.clear();
    // What the hooks stopped (a cancelled download) hands its end back while its callers still exist.
    queue_.Drain();
    // Services go in reverse order of creation: later modules lean on earlier ones.
    while (!creationOrder_.empty()) {
        auto last = creationOrder_.back();
        for (auto it = services_.begin(); it != services_.end(); ++it) {
            if (it->second == last) {
                services_.erase(it);
                break;
            }
        }
        creationOrder_.pop_back();
        // Dropped from the registry first, so FindService no longer returns this service while its
        // destructor runs.
        last.reset();
    }
    queue_.Drain();
    currentRuntime = previous_;
}

Runtime& Runtime::Current() {
    if (!currentRuntime) throw std::logic_error("No engine runtime is running on this thread");
    return *currentRuntime;
}

bool Runtime::HasCurrent() { return currentRuntime != nullptr; }

Runtime* Runtime::CurrentOrNull() { return currentRuntime; }

void Runtime::Step() {
    double now = clock_->Now();
    double step = now - lastClock_;
    lastClock_ = now;
    StepBy(step);
}

void Runtime::StepBy(double unscaledSeconds) {
    time_.BeginFrame(unscaledSeconds);
    RunPhase(FramePhase::Events);
    queue_.Drain();
    RunPhase(FramePhase::Input);
    RunPhase(FramePhase::Update);
    RunPhase(FramePhase::TaskContinuations);
    RunPhase(FramePhase::Tweens);
    fixedAccumulator_ += time_.deltaTime;
    int guard = 0;
    // With a fixed step of 0.02, a frame of 0.05 runs two passes and carries 0.01 over. The small
    // tolerance keeps rounding from delaying a step that is due, and the cap of 16 bounds the work
    // after a long frame, leaving the rest for later frames.
    while (fixedAccumulator_ + 1e-9 >= time_.fixedDeltaTime && guard++ < 16) {
        fixedAccumulator_ -= time_.fixedDeltaTime;
        RunPhase(FramePhase::FixedUpdate);
    }
    RunPhase(FramePhase::LateUpdate);
    RunPhase(FramePhase::EndOfFrame);
    RunPhase(FramePhase::Render);
}

Runtime::PhaseId Runtime::AddPhaseCallback(FramePhase phase, int order, std::function<void()> callback) {
    PhaseCallback cb{nextPhaseId_++, order, std::move(callback)};
    if (runningPhases_ > 0) {
        // Inserting now could shift the running list; merge once the pass ends.
        pendingAdds_.emplace_back(phase, std::move(cb));
        return nextPhaseId_ - 1;
    }
    auto& list = phases_[static_cast<int>(phase)];
    // upper_bound lands after entries of equal order, which keeps them in adding order.
    auto pos = std::upper_bound(list.begin(), list.end(), order,
                                [](int o, const PhaseCallback& c) { return o < c.order; });
    list.insert(pos, std::move(cb));
    return nextPhaseId_ - 1;
}

void Runtime::RemovePhaseCallback(PhaseId id) {
    for (auto& [phase, cb] : pendingAdds_) {
        // The merge skips entries without a callback, so one removed before its merge never runs.
        if (cb.id == id) cb.callback = nullptr;
    }
    for (auto& list : phases_) {
        auto it = std::find_if(list.begin(), list.end(), [id](const PhaseCallback& c) { return c.id == id; });
        if (it != list.end()) {
            it->callback = nullptr;  // a running phase skips it; the slot is dropped on the next pass
            return;
        }
    }
}

void Runtime::RunPhase(FramePhase phase) {
    auto& list = phases_[static_cast<int>(phase)];
    ++runningPhases_;
    try {
        for (size_t i = 0; i < list.size(); ++i) {
            if (list[i].callback) {
                // The call uses a copy because a callback may remove itself, which clears the
                // stored function while it is still executing.
                auto cb = list[i].callback;
                cb();
            }
        }
    } catch (...) {
        // Without this, later additions would stay pending as if a phase were still running.
        --runningPhases_;
        throw;
    }
    --runningPhases_;
    list.erase(std::remove_if(list.begin(), list.end(), [](const PhaseCallback& c) { return !c.callback; }),
               list.end());
    // Phases can nest, so only the outermost pass merges the waiting additions.
    if (runningPhases_ == 0 && !pendingAdds_.empty()) {
        auto adds = std::move(pendingAdds_);
        pendingAdds_.clear();
        for (auto& [p, cb] : adds) {
            if (!cb.callback) continue;
            auto& target = phases_[static_cast<int>(p)];
            auto pos = std::upper_bound(target.begin(), target.end(), cb.order,
                                        [](int o, const PhaseCallback& c) { return o < c.order; });
            target.insert(pos, std::move(cb));
        }
    }
}

}  // namespace engine
