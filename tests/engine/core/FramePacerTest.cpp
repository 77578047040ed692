#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/FramePacer.h"
#include "engine/core/Runtime.h"

namespace {

// The frame loop on virtual time: each frame costs `work` seconds, a present waits for the display's next
// vertical blank when it has vsync, and a sleep advances the clock by what was asked.
struct SimulatedLoop : engine::FrameSleeper {
    engine::VirtualClock clock;
    engine::Runtime runtime{clock};
    double slept = 0;

    void SleepFor(double seconds) override {
        slept += seconds;
        clock.Advance(seconds);
    }

    // Frames whose work began within the first simulated second.
    int FramesInOneSecond(int displayHz, bool vsync, bool presentEveryFrame, double work = 0.002) {
        engine::FramePacer pacer(clock, *this);
        pacer.SetDisplay(displayHz, vsync);
        double start = clock.Now();
        int frames = 0;
        while (clock.Now() - start < 1.0) {
            ++frames;
            runtime.Step();
            clock.Advance(work);
            if (presentEveryFrame && vsync) {
                double blank = std::floor((clock.Now() - start) * displayHz + 1.0) / displayHz;
                clock.Advance(start + blank - clock.Now());
            }
            pacer.EndFrame(presentEveryFrame);
        }
        return frames;
    }
};

TEST(FramePacer, HoldsTheTargetRateOnEveryDisplay) {
    struct Case {
        int hz;
        bool vsync;
        bool presents;
        int expected;
    };
    const Case cases[] = {
        {30, true, true, 30},     // a slow display paces the loop by itself
        {60, true, true, 60},     // no wait may push a present past its blank
        {144, true, true, 60},    // a fast display does not set the rate
        {60, false, true, 60},    // no vsync at all (a virtual X server)
        {144, true, false, 60},   // still frames are not presented: the pacer alone holds the rate
        {0, false, true, 60},     // an unknown display
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.hz << " Hz, vsync " << c.vsync << ", presents " << c.presents);
        SimulatedLoop loop;
        int frames = loop.FramesInOneSecond(c.hz, c.vsync, c.presents);
        EXPECT_NEAR(frames, c.expected, 1);
        EXPECT_NEAR(static_cast<double>(loop.runtime.GetTime().frameCount), frames, 0.5);
        // Without vsync the loop sleeps out what the frames leave of the second instead of spinning.
        if (!c.vsync || !c.presents) {
            EXPECT_NEAR(loop.slept, 1.0 - frames * 0.002, 0.02);
        }
    }
}

TEST(FramePacer, SlowFramesRunBackToBackAndDoNotRushToCatchUp) {
    SimulatedLoop loop;
    // 25 ms frames cannot make 60 a second: no sleeping, and no burst of short frames after a stall.
    EXPECT_EQ(loop.FramesInOneSecond(60, false, true, 0.025), 40);
    EXPECT_EQ(loop.slept, 0.0);
    engine::FramePacer pacer(loop.clock, loop);
    loop.clock.Advance(0.5);  // a stall
    double before = loop.slept;
    pacer.EndFrame(true);
    pacer.EndFrame(true);
    EXPECT_NEAR(loop.slept - before, 1.0 / 60, 1e-9);
}

TEST(FramePacer, TargetRateFollowsTheSettingAndFallsBackTo60) {
    SimulatedLoop loop;
    engine::FramePacer pacer(loop.clock, loop, 30);
    EXPECT_EQ(pacer.TargetRate(), 30);
    pacer.SetTargetRate(0);
    EXPECT_EQ(pacer.TargetRate(), 60);
    pacer.SetTargetRate(30);
    double start = loop.clock.Now();
    for (int i = 0; i < 30; ++i) pacer.EndFrame(false);
    EXPECT_NEAR(loop.clock.Now() - start, 1.0, 1e-9);
}

}  // namespace
