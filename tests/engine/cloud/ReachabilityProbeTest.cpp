/*
 * Checks that FileStoreReachabilityProbe answers at once from its last result while the real check
 * runs in the background. A VirtualClock decides when a result is too old, whereas the checks use
 * real loopback sockets, so the tests advance the one and wait in real time for the other.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/cloud/FileStoreReachabilityProbe.h"
#include "engine/cloud/LoopbackHttpServer.h"

namespace {

bool WaitForChecks(const engine::FileStoreReachabilityProbe& probe, int n) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (probe.ChecksFinished() < n) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace

TEST(FileStoreReachabilityProbe, FolderBucketIsAlwaysReachable) {
    engine::VirtualClock clock;
    engine::FileStoreReachabilityProbe probe("/srv/bucket", clock);
    EXPECT_TRUE(probe.IsReachable());
    EXPECT_EQ(probe.ChecksFinished(), 0);
}

TEST(FileStoreReachabilityProbe, AnswersFromTheLastCheckAndChecksAgainAfterASecond) {
    uint16_t deadPort;
    {
        // Borrows a free port; leaving the scope closes the listener, so connecting to that port
        // fails.
        testing_support::LoopbackHttpServer gone;
        deadPort = gone.Port();
    }
    engine::VirtualClock clock;
    engine::FileStoreReachabilityProbe probe("http://127.0.0.1:" + std::to_string(deadPort) + "/bucket", clock);
    EXPECT_TRUE(probe.IsReachable()) << "no result yet: the answer does not wait for the network";
    ASSERT_TRUE(WaitForChecks(probe, 1));
    EXPECT_FALSE(probe.IsReachable());
    clock.Advance(0.5);
    EXPECT_FALSE(probe.IsReachable());
    EXPECT_EQ(probe.ChecksStarted(), 1) << "a result younger than a second is reused";
    // 0.5 + 0.6 = 1.1 seconds since the result, so the next call starts a second check yet still
    // returns the old answer.
    clock.Advance(0.6);
    EXPECT_FALSE(probe.IsReachable());
    EXPECT_EQ(probe.ChecksStarted(), 2);
    ASSERT_TRUE(WaitForChecks(probe, 2));

    testing_support::LoopbackHttpServer server;
    engine::FileStoreReachabilityProbe live(server.Url("/bucket"), clock);
    // Called only to start the first check; its optimistic answer proves nothing.
    live.IsReachable();
    ASSERT_TRUE(WaitForChecks(live, 1));
    EXPECT_TRUE(live.IsReachable());
}
