/*
 * Shares the indices out through one atomic counter that the caller and its helper threads all
 * draw from.
 */
#include "engine/core/ParallelFor.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

void ParallelFor(size_t count, int threads, const std::function<void(size_t)>& body) {
    std::atomic<size_t> next{0};
    std::mutex failureLock;
    std::exception_ptr failure;
    auto work = [&] {
        for (size_t i; (i = next.fetch_add(1)) < count;) {
            try {
                body(i);
            } catch (...) {
                std::lock_guard lock(failureLock);
                if (!failure) failure = std::current_exception();
                // Pushing the counter to the end stops further indices being handed out; bodies
                // already running still finish.
                next = count;
            }
        }
    };
    // The caller is one of the workers: 10 items on 4 threads start 3 helpers, and no items start
    // none.
    size_t helpers = std::min(count, static_cast<size_t>(std::max(threads, 1))) - std::min<size_t>(count, 1);
    std::vector<std::thread> pool;
    pool.reserve(helpers);
    for (size_t i = 0; i < helpers; ++i) pool.emplace_back(work);
    work();
    for (auto& t : pool) t.join();
    if (failure) std::rethrow_exception(failure);
}

}  // namespace engine
