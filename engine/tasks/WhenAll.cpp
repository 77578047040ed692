/*
 * Awaits a list of tasks one after another to join them, or races them by giving each a detached
 * watcher coroutine that tries to complete one shared completion source.
 */
#include "engine/tasks/WhenAll.h"

namespace engine {
namespace {

struct AnyState {
    CompletionSource<size_t> source;
};

// The state is held by value in the coroutine frame, so a watcher that finishes after the race is
// decided still has a live source to try.
Task<> WatchOne(Task<> task, std::shared_ptr<AnyState> state, size_t index) {
    try {
        co_await task;
        state->source.TrySetResult(index);
    } catch (...) {
        if (!state->source.TrySetException(std::current_exception())) throw;  // lost the race: unobserved
    }
}

}  // namespace

Task<> WhenAll(std::vector<Task<>> tasks) {
    std::exception_ptr firstError;
    for (auto& t : tasks) {
        try {
            co_await t;
        } catch (...) {
            if (!firstError) firstError = std::current_exception();
        }
    }
    if (firstError) std::rethrow_exception(firstError);
}

Task<size_t> WhenAny(std::vector<Task<>> tasks) {
    auto state = std::make_shared<AnyState>();
    auto result = state->source.GetTask();
    for (size_t i = 0; i < tasks.size(); ++i) {
        WatchOne(std::move(tasks[i]), state, i).Forget();
    }
    co_return co_await result;
}

}  // namespace engine
