/*
 * Lets coroutines wait for a result that is set by hand. The source, its awaiters and the tasks
 * from GetTask share one state, which holds the outcome and the suspended waiters. Completion
 * stores the value or error first, then marks the state done and resumes the waiters inline, so
 * their code runs before the TrySet call returns.
 */
#pragma once
#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/OperationCanceled.h"
#include "engine/tasks/Task.h"

namespace engine {

// A task completed by hand: the first TrySet* wins and resumes every awaiter, in awaiting order, inline.
// Destroying an uncompleted source cancels it, so nobody waits forever on an owner that is gone.
template <typename T = void>
class CompletionSource {
    using Stored = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

    // One suspended coroutine. Both completion and the token may try to resume it; whichever sets
    // `resumed` first does so, and the other leaves the handle alone.
    struct Waiter {
        std::coroutine_handle<> handle;
        bool resumed = false;
        bool cancelledByToken = false;
        CancellationRegistration registration;
    };
    struct State {
        std::optional<Stored> value;
        std::exception_ptr error;
        bool done = false;
        std::vector<std::shared_ptr<Waiter>> waiters;

        void ResumeAll() {
            auto list = std::move(waiters);
            waiters.clear();
            // A coroutine resumed here may cancel the token of a later waiter, which its callback
            // then resumes; the check below keeps that handle from being resumed twice.
            for (auto& w : list) {
                if (w->resumed) continue;
                w->resumed = true;
                w->registration.Dispose();
                w->handle.resume();
            }
        }
    };

public:
    CompletionSource() : state_(std::make_shared<State>()) {}
    ~CompletionSource() {
        // A moved-from source has no state and so nothing to cancel.
        if (state_) TrySetCanceled();
    }
    CompletionSource(CompletionSource&&) noexcept = default;
    CompletionSource& operator=(CompletionSource&& o) noexcept {
        if (this != &o) {
            // Waiters on the state being replaced get OperationCanceled now, before this source
            // takes over the other one.
            if (state_) TrySetCanceled();
            state_ = std::move(o.state_);
        }
        return *this;
    }
    CompletionSource(const CompletionSource&) = delete;
    CompletionSource& operator=(const CompletionSource&) = delete;

    bool IsCompleted() const { return state_->done; }

    template <typename U = T>
        requires(!std::is_void_v<U>)
    bool TrySetResult(U value) {
        if (state_->done) return false;
        state_->value.emplace(std::move(value));
        return Complete();
    }
    template <typename U = T>
        requires std::is_void_v<U>
    bool TrySetResult() {
        if (state_->done) return false;
        // Stores the monostate that stands in for a void result.
        state_->value.emplace();
        return Complete();
    }
    bool TrySetException(std::exception_ptr error) {
        if (state_->done) return false;
        state_->error = std::move(error);
        return Complete();
    }
    bool TrySetCanceled() { return TrySetException(std::make_exception_ptr(OperationCanceled())); }

    // An awaitable for one awaiter; `token` ends only this wait (with OperationCanceled).
    struct Awaiter {
        std::shared_ptr<State> state;
        CancellationToken token;
        std::shared_ptr<Waiter> waiter;

        bool await_ready() const noexcept { return state->done || token.IsCancellationRequested(); }
        void await_suspend(std::coroutine_handle<> h) {
            waiter = std::make_shared<Waiter>();
            waiter->handle = h;
            state->waiters.push_back(waiter);
            // The waiter owns the registration, which owns the entry with this callback; a strong
            // reference here would close a cycle.
            std::weak_ptr<Waiter> weak = waiter;
            waiter->registration = token.Register([weak] {
                auto w = weak.lock();
                if (!w || w->resumed) return;
                w->resumed = true;
                w->cancelledByToken = true;
                w->handle.resume();
            });
        }
        T await_resume() {
            // Throws if the token resumed this wait, or if it was cancelled before the wait could
            // suspend. A completed state wins over a cancelled token when both hold before
            // suspension: the await then yields the stored outcome.
            if ((waiter && waiter->cancelledByToken) || (!state->done && token.IsCancellationRequested()))
                throw OperationCanceled();
            if (state->error) std::rethrow_exception(state->error);
            // Copies the value, leaving it in the state for other awaiters.
            if constexpr (!std::is_void_v<T>) return *state->value;
        }
    };
    Awaiter Wait(CancellationToken token = {}) const { return Awaiter{state_, std::move(token), nullptr}; }
    Awaiter operator co_await() const { return Wait(); }

    // A task that completes with the source (it keeps only the shared state, not the source).
    Task<T> GetTask(CancellationToken token = {}) const { return AwaitState(state_, std::move(token)); }

private:
    bool Complete() {
        state_->done = true;
        auto keep = state_;  // an awaiter may destroy this source while being resumed
        keep->ResumeAll();
        return true;
    }
    // The state is taken by value so that the coroutine frame shares ownership of it while
    // suspended.
    static Task<T> AwaitState(std::shared_ptr<State> state, CancellationToken token) {
        // A named awaiter: g++ 12 destroys non-trivial temporaries of a co_await expression twice.
        Awaiter awaiter{std::move(state), std::move(token), nullptr};
        if constexpr (std::is_void_v<T>) {
            co_await awaiter;
        } else {
            co_return co_await awaiter;
        }
    }

    std::shared_ptr<State> state_;
};

}  // namespace engine
