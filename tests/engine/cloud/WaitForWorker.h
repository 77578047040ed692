#pragma once
// Runs frames until `done` holds, waiting (with a real-time bound) for background work to post to the
// main-thread queue between frames instead of spinning frames on virtual time.
#include <chrono>
#include <functional>
#include <thread>

#include "engine/testing/TestHost.h"

namespace testing_support {

inline bool RunUntilWithWorkers(engine::TestHost& host, const std::function<bool()>& done, double boundSeconds = 20.0) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(boundSeconds);
    auto& queue = host.GetRuntime().Queue();
    while (!done()) {
        while (queue.Empty()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        host.RunFrames(1);
    }
    return true;
}

}  // namespace testing_support
