#pragma once
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/TimeKind.h"

namespace engine {

// Resumes suspended waits (delays, frame waits, condition waits, timers) in the frame's TaskContinuations
// phase. A wait added while the phase runs is first checked on the next frame. When the runtime shuts down,
// every pending wait is resumed as cancelled so coroutine frames unwind instead of leaking.
class TaskScheduler {
public:
    explicit TaskScheduler(Runtime& runtime);
    ~TaskScheduler();
    TaskScheduler(const TaskScheduler&) = delete;
    TaskScheduler& operator=(const TaskScheduler&) = delete;

    static TaskScheduler& Current() { return Runtime::Current().Service<TaskScheduler>(); }

    struct Wait {
        enum class Kind { Time, Frame, Predicate } kind = Kind::Frame;
        TimeKind timeKind = TimeKind::Scaled;
        double due = 0.0;
        uint64_t frame = 0;
        std::function<bool()> done;           // Predicate: resumes once it returns true
        std::coroutine_handle<> handle;       // resumed when due, or cancelled
        std::function<void()> action;         // timers run this instead of resuming a handle
        std::exception_ptr error;             // a predicate's failure, rethrown by the awaiter
        bool finished = false;
        bool cancelled = false;
        CancellationRegistration registration;
    };

    // Queues a wait; its token, if any, resumes it early as cancelled. Returns false, with the wait marked
    // finished and cancelled, when the scheduler is shutting down.
    bool Add(const std::shared_ptr<Wait>& wait, const CancellationToken& token);
    // Runs `action` on the main thread after `seconds`.
    void AddTimer(double seconds, TimeKind kind, std::function<void()> action);
    size_t PendingCount() const { return waits_.size() + added_.size(); }
    Runtime& GetRuntime() { return runtime_; }

private:
    void Tick();
    bool Due(Wait& w);
    static void Finish(Wait& w);

    Runtime& runtime_;
    Runtime::PhaseId phase_;
    std::vector<std::shared_ptr<Wait>> waits_;
    std::vector<std::shared_ptr<Wait>> added_;
    bool ticking_ = false;
    bool shuttingDown_ = false;
};

}  // namespace engine
