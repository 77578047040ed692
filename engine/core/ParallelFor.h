#pragma once
#include <cstddef>
#include <functional>

namespace engine {

// Runs `body(i)` for every i in [0, count) on up to `threads` threads, the caller's among them, each taking
// the next index as it finishes one, and returns when all are done. The first exception thrown by a body is
// rethrown here, after the other threads have stopped taking indices. For short-lived bursts of work, such
// as decoding or scaling one picture in bands: the threads are started for the call and joined before it
// returns.
void ParallelFor(size_t count, int threads, const std::function<void(size_t)>& body);

}  // namespace engine
