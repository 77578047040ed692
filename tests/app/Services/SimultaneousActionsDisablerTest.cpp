/*
 * Checks a guard that lets one action through per frame, and that holds back for longer while the
 * time scale is zero.
 */
#include <gtest/gtest.h>

#include "Services/SimultaneousActions/SimultaneousActionsDisabler.h"
#include "engine/testing/TestHost.h"

using namespace app;

namespace {

struct GuardFixture : ::testing::Test {
    engine::TestHost host;
    SimultaneousActionsDisabler guard;
    GuardFixture() { host.RunFrames(1); }
};

}  // namespace

TEST_F(GuardFixture, OnlyTheFirstActionOfAFrameIsAccepted) {
    EXPECT_TRUE(guard.Resolve());
    EXPECT_FALSE(guard.Resolve());
    EXPECT_FALSE(guard.Resolve());
}

TEST_F(GuardFixture, ActionsInConsecutiveFramesAreAccepted) {
    for (int frame = 0; frame < 5; ++frame) {
        EXPECT_TRUE(guard.Resolve()) << frame;
        host.RunFrames(1);
    }
}

TEST_F(GuardFixture, AtTimeScaleZeroOneActionBlocksForThreeFrames) {
    host.GetTime().timeScale = 0.0f;
    host.RunFrames(1);
    ASSERT_TRUE(guard.Resolve());
    int blockedFrames = 0;
    // The first refusal falls in the same frame as the accepted action. With a delay of 3, that
    // frame and the two after it refuse, and the next accepts. The bound of 10 ends a guard that
    // never opens.
    while (!guard.Resolve()) {
        ++blockedFrames;
        host.RunFrames(1);
        ASSERT_LT(blockedFrames, 10);
    }
    EXPECT_EQ(blockedFrames, SimultaneousActionsDisabler::FrameDelay);
}
