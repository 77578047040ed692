/*
 * Steps a runtime frame by frame through a test host and looks at what its callbacks did. Phase
 * callbacks must follow the order of the frame, fixed steps must follow scaled time, and posted
 * work must wait for the next frame.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/testing/TestHost.h"

TEST(Runtime, PhasesRunInFrameOrderAndFixedStepsFollowScaledTime) {
    engine::TestHost host;
    auto& rt = host.GetRuntime();
    std::vector<engine::FramePhase> seen;
    int fixedSteps = 0;
    // Registered out of frame order, so the order seen below can only come from the phases.
    for (auto p : {engine::FramePhase::Render, engine::FramePhase::Update, engine::FramePhase::LateUpdate,
                   engine::FramePhase::Events}) {
        rt.AddPhaseCallback(p, 0, [&seen, p] { seen.push_back(p); });
    }
    rt.AddPhaseCallback(engine::FramePhase::FixedUpdate, 0, [&] { ++fixedSteps; });
    host.RunFrames(1);
    EXPECT_EQ(seen, (std::vector<engine::FramePhase>{engine::FramePhase::Events, engine::FramePhase::Update,
                                                     engine::FramePhase::LateUpdate, engine::FramePhase::Render}));
    host.RunFor(1.0);
    EXPECT_NEAR(fixedSteps, 50, 1);  // 50 Hz
    rt.GetTime().timeScale = 0.0f;
    int before = fixedSteps;
    // At scale zero no scaled time builds up, so a further second adds no fixed step.
    host.RunFor(1.0);
    EXPECT_EQ(fixedSteps, before);
}

TEST(Runtime, CallbackAddedDuringPhaseRunsFromNextFrame) {
    engine::TestHost host;
    auto& rt = host.GetRuntime();
    int inner = 0;
    bool added = false;
    rt.AddPhaseCallback(engine::FramePhase::Update, 5, [&] {
        // Without the flag each frame would add another callback and the count would outrun the
        // frames.
        if (!added) {
            added = true;
            rt.AddPhaseCallback(engine::FramePhase::Update, 0, [&] { ++inner; });
        }
    });
    host.RunFrames(1);
    EXPECT_EQ(inner, 0);
    host.RunFrames(2);
    EXPECT_EQ(inner, 2);
}

TEST(Runtime, MainThreadQueueRunsPostedWorkAtFrameStart) {
    engine::TestHost host;
    int ran = 0;
    host.GetRuntime().Queue().Post([&] { ++ran; });
    EXPECT_EQ(ran, 0);
    host.RunFrames(1);
    EXPECT_EQ(ran, 1);
}
