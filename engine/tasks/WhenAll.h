#pragma once
#include <cstddef>
#include <exception>
#include <memory>
#include <vector>

#include "engine/tasks/CompletionSource.h"
#include "engine/tasks/Task.h"

namespace engine {

// Completes once every task has ended; then rethrows the first failure in list order, if any.
Task<> WhenAll(std::vector<Task<>> tasks);

template <typename... Tasks>
Task<> WhenAll(Task<> first, Tasks... rest) {
    std::vector<Task<>> list;
    list.push_back(std::move(first));
    (list.push_back(std::move(rest)), ...);
    return WhenAll(std::move(list));
}

template <typename T>
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
    std::vector<T> results;
    std::exception_ptr firstError;
    results.reserve(tasks.size());
    for (auto& t : tasks) {
        try {
            results.push_back(co_await std::move(t));
        } catch (...) {
            if (!firstError) firstError = std::current_exception();
        }
    }
    if (firstError) std::rethrow_exception(firstError);
    co_return results;
}

// Completes with the index of the first task to end, or its failure. The others run on unobserved.
Task<size_t> WhenAny(std::vector<Task<>> tasks);

template <typename... Tasks>
Task<size_t> WhenAny(Task<> first, Tasks... rest) {
    std::vector<Task<>> list;
    list.push_back(std::move(first));
    (list.push_back(std::move(rest)), ...);
    return WhenAny(std::move(list));
}

}  // namespace engine
