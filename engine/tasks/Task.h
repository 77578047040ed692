#pragma once
#include <coroutine>
#include <exception>
#include <optional>
#include <type_traits>
#include <utility>

namespace engine {

template <typename T = void>
class Task;

namespace detail {

// Logs a failure nobody will observe (OperationCanceled excepted).
void ReportUnobservedFailure(std::exception_ptr error);

struct TaskPromiseBase {
    std::coroutine_handle<> continuation;
    std::exception_ptr error;
    bool finished = false;
    bool detached = false;
    bool observed = false;

    std::suspend_never initial_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept { error = std::current_exception(); }

    template <typename Promise>
    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> h) noexcept {
            auto& p = h.promise();
            p.finished = true;
            if (p.continuation) return p.continuation;
            if (p.detached) {
                auto error = p.error;
                h.destroy();
                if (error) ReportUnobservedFailure(error);
            }
            return std::noop_coroutine();
        }
        void await_resume() noexcept {}
    };
};

template <typename T>
struct TaskPromise : TaskPromiseBase {
    std::optional<T> value;
    Task<T> get_return_object() noexcept;
    FinalAwaiter<TaskPromise> final_suspend() noexcept { return {}; }
    template <typename U>
    void return_value(U&& v) {
        value.emplace(std::forward<U>(v));
    }
    T TakeResult() {
        observed = true;
        if (error) std::rethrow_exception(error);
        return std::move(*value);
    }
};

template <>
struct TaskPromise<void> : TaskPromiseBase {
    Task<void> get_return_object() noexcept;
    FinalAwaiter<TaskPromise> final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void TakeResult() {
        observed = true;
        if (error) std::rethrow_exception(error);
    }
};

}  // namespace detail

// An awaitable coroutine task that starts at once ("hot"): calling the coroutine runs it to its first
// suspension. Await it once with co_await (a finished task continues at once, in the same frame), or let it
// go with Forget() / by dropping it: it keeps running and an unobserved failure is logged, except
// OperationCanceled, which ends it quietly. Main thread only.
template <typename T>
class [[nodiscard]] Task {
public:
    using promise_type = detail::TaskPromise<T>;
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    explicit Task(Handle h) : h_(h) {}
    Task(Task&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Task& operator=(Task&& o) noexcept {
        if (this != &o) {
            Release();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { Release(); }

    bool Valid() const { return static_cast<bool>(h_); }
    bool IsCompleted() const { return !h_ || h_.promise().finished; }
    bool IsFaulted() const { return h_ && h_.promise().finished && h_.promise().error; }
    // The result of a completed task (rethrows its failure). For tests and synchronous checks.
    decltype(auto) GetResult() { return h_.promise().TakeResult(); }

    // Lets the task run on unobserved.
    void Forget() { Release(); }

    struct Awaiter {
        Handle h;
        bool await_ready() const noexcept { return !h || h.promise().finished; }
        void await_suspend(std::coroutine_handle<> awaiting) noexcept { h.promise().continuation = awaiting; }
        T await_resume() {
            if constexpr (std::is_void_v<T>) {
                if (h) h.promise().TakeResult();
            } else {
                return h.promise().TakeResult();
            }
        }
    };
    Awaiter operator co_await() const& noexcept { return Awaiter{h_}; }
    Awaiter operator co_await() const&& noexcept { return Awaiter{h_}; }

private:
    void Release() {
        if (!h_) return;
        auto h = std::exchange(h_, {});
        auto& p = h.promise();
        if (p.finished) {
            // Awaited tasks hand their failure to the awaiter; one never awaited reports it here.
            auto error = p.observed ? nullptr : p.error;
            h.destroy();
            if (error) detail::ReportUnobservedFailure(error);
        } else {
            p.detached = true;
        }
    }

    Handle h_;
};

namespace detail {
template <typename T>
Task<T> TaskPromise<T>::get_return_object() noexcept {
    return Task<T>(std::coroutine_handle<TaskPromise<T>>::from_promise(*this));
}
inline Task<void> TaskPromise<void>::get_return_object() noexcept {
    return Task<void>(std::coroutine_handle<TaskPromise<void>>::from_promise(*this));
}
}  // namespace detail

// A task that has already finished.
inline Task<> CompletedTask() { co_return; }
template <typename T>
Task<T> FromResult(T value) {
    co_return value;
}

}  // namespace engine
