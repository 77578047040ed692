/*
 * Suspends a coroutine on a scheduler wait, then turns the outcome recorded there into a normal
 * return or an exception.
 */
#pragma once
#include <coroutine>
#include <memory>

#include "engine/tasks/OperationCanceled.h"
#include "engine/tasks/TaskScheduler.h"

namespace engine {

// The raw awaitable behind every frame-loop wait; prefer the functions of Delay.h.
struct WaitAwaiter {
    std::shared_ptr<TaskScheduler::Wait> wait;
    CancellationToken token;

    bool await_ready() const noexcept {
        if (!token.IsCancellationRequested()) return false;
        wait->cancelled = true;
        return true;
    }
    bool await_suspend(std::coroutine_handle<> h) {
        wait->handle = h;
        if (!TaskScheduler::Current().Add(wait, token)) {
            // The refused wait is already marked cancelled; returning false continues the
            // coroutine at once, and await_resume throws.
            wait->handle = {};
            return false;
        }
        return true;
    }
    void await_resume() const {
        if (wait->cancelled) throw OperationCanceled();
        if (wait->error) std::rethrow_exception(wait->error);
    }
};

}  // namespace engine
