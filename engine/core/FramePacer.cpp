#include "engine/core/FramePacer.h"

#include <chrono>
#include <thread>

namespace engine {

namespace {
constexpr int DefaultRate = 60;
// A display within this share of the target counts as no faster than it (59.94 Hz, 61 Hz panels).
constexpr double RateTolerance = 1.05;
// Where presents pace the loop, a presented frame waits only to this share of the display's period, so the
// wait never runs past the vertical blank it would have caught.
constexpr double VsyncShare = 0.9;
}  // namespace

void ThreadSleeper::SleepFor(double seconds) {
    if (seconds > 0.0) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

FramePacer::FramePacer(const Clock& clock, FrameSleeper& sleeper, int targetRate)
    : clock_(clock), sleeper_(sleeper), deadline_(clock.Now()) {
    SetTargetRate(targetRate);
}

void FramePacer::SetTargetRate(int framesPerSecond) { target_ = framesPerSecond > 0 ? framesPerSecond : DefaultRate; }

void FramePacer::SetDisplay(int refreshRate, bool vsync) {
    refreshRate_ = refreshRate > 0 ? refreshRate : 0;
    vsync_ = vsync;
}

void FramePacer::EndFrame(bool presented) {
    bool displayPaces = presented && vsync_ && refreshRate_ > 0 && refreshRate_ <= target_ * RateTolerance;
    double period = displayPaces ? VsyncShare / refreshRate_ : 1.0 / target_;
    double now = clock_.Now();
    deadline_ += period;
    if (now - deadline_ > period) deadline_ = now;
    if (deadline_ > now) sleeper_.SleepFor(deadline_ - now);
}

}  // namespace engine
