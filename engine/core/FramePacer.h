#pragma once
#include "engine/core/Clock.h"

namespace engine {

// Where the frame loop waits out the rest of a frame. The real one sleeps the thread; tests advance a
// virtual clock instead.
class FrameSleeper {
public:
    virtual ~FrameSleeper() = default;
    virtual void SleepFor(double seconds) = 0;
};

class ThreadSleeper final : public FrameSleeper {
public:
    void SleepFor(double seconds) override;
};

// Holds the frame loop to a target rate on the clock it is given, sleeping between frames rather than
// spinning, whatever the display does: without vsync (a virtual X server, a software renderer) and on a
// display faster than the target (144 Hz) it waits to a steady cadence of 1/target; when presents wait for a
// display no faster than the target, they already pace the loop and it waits only for the frames that were
// not presented. A loop that falls more than a frame behind starts a new cadence instead of rushing to catch
// up. Call EndFrame once per frame, after the frame's work and present.
class FramePacer {
public:
    FramePacer(const Clock& clock, FrameSleeper& sleeper, int targetRate = 60);

    // Frames per second; 0 or less selects the default of 60.
    void SetTargetRate(int framesPerSecond);
    int TargetRate() const { return target_; }
    // The display's refresh rate (0: unknown) and whether presents wait for its vertical blank.
    void SetDisplay(int refreshRate, bool vsync);

    // `presented`: whether this frame was shown (a frame with nothing new is not).
    void EndFrame(bool presented);

private:
    const Clock& clock_;
    FrameSleeper& sleeper_;
    int target_ = 60;
    int refreshRate_ = 0;
    bool vsync_ = false;
    double deadline_;
};

}  // namespace engine
