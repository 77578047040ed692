#pragma once
#include <functional>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {

// Runs the frame loop headless on virtual time for tests: every frame advances the clock by FrameStep
// seconds, so results never depend on the machine's speed. Captures the log while it lives.
class TestHost {
public:
    static constexpr double FrameStep = 1.0 / 60.0;

    TestHost();
    ~TestHost();
    TestHost(const TestHost&) = delete;
    TestHost& operator=(const TestHost&) = delete;

    Runtime& GetRuntime() { return *runtime_; }
    Time& GetTime() { return runtime_->GetTime(); }
    LogCapture& Logs() { return logs_; }
    VirtualClock& GetClock() { return clock_; }

    void RunFrames(int frames);
    // Runs whole frames until at least `seconds` of unscaled time have passed.
    void RunFor(double seconds);
    // Runs frames until `done` holds, checking before each frame; false if `limitSeconds` ran out first.
    bool RunUntil(const std::function<bool()>& done, double limitSeconds = 30.0);

private:
    void Frame();

    LogCapture logs_;
    VirtualClock clock_;
    std::unique_ptr<Runtime> runtime_;
};

}  // namespace engine
