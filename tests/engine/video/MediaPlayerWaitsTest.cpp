/*
 * Exercises the tasks that wait on a media player, running a test host frame by frame until each
 * task completes. One player per test goes through opening, playing, finishing, failing or being
 * destroyed, and the results of the waits are read afterwards. A wait that ends badly reports it
 * as an exception from GetResult, so completion is checked first and the result second.
 */
#include <gtest/gtest.h>

#include <memory>

#include "TestClips.h"
#include "engine/tasks/OperationCanceled.h"
#include "engine/testing/TestHost.h"
#include "engine/video/MediaFailure.h"
#include "engine/video/MediaPlayer.h"
#include "engine/video/MediaPlayerWaits.h"

using namespace engine;

namespace {

constexpr double Limit = 20.0;  // virtual seconds

struct MediaPlayerWaitsTest : ::testing::Test {
    TestHost host;
    // Held by pointer so that a test can destroy the player early; declared after the host, whose
    // runtime it uses, so it also goes first at teardown.
    std::unique_ptr<MediaPlayer> player = std::make_unique<MediaPlayer>(host.GetRuntime());

    void Finish(Task<>& t) { ASSERT_TRUE(host.RunUntil([&] { return t.IsCompleted(); }, Limit)); }
};

}  // namespace

TEST_F(MediaPlayerWaitsTest, FirstFrameThenFinished) {
    player->Open(TestClips() / "clip.mp4");
    Task<> first = WaitFirstFrame(*player);
    Finish(first);
    EXPECT_NO_THROW(first.GetResult());
    EXPECT_NE(player->CurrentFrame(), nullptr);

    Task<> finished = WaitFinished(*player);
    host.RunFrames(5);
    EXPECT_FALSE(finished.IsCompleted()) << "a prepared player does not finish by itself";
    player->Play();
    Finish(finished);
    EXPECT_NO_THROW(finished.GetResult());
    EXPECT_TRUE(player->IsFinished());

    Task<> again = WaitFinished(*player);
    EXPECT_TRUE(again.IsCompleted()) << "an ended clip is waited for at once";
}

TEST_F(MediaPlayerWaitsTest, ABrokenFileFailsTheWaitWithItsError) {
    player->Open(TestClips() / "garbage.mp4");
    Task<> first = WaitFirstFrame(*player);
    Finish(first);
    try {
        first.GetResult();
        FAIL() << "the wait succeeded";
    } catch (const MediaFailure& f) {
        EXPECT_EQ(f.error.code, MediaErrorCode::Unreadable);
    }
    // Starting a wait after the failure must give a completed task, with no frame run in between.
    Task<> finished = WaitFinished(*player);  // the player has failed already
    EXPECT_TRUE(finished.IsCompleted());
    EXPECT_THROW(finished.GetResult(), MediaFailure);
}

TEST_F(MediaPlayerWaitsTest, CancellingOrLosingThePlayerEndsTheWaitAsCanceled) {
    player->Open(TestClips() / "clip.mp4");
    CancellationTokenSource cts;
    Task<> canceled = WaitFinished(*player, cts.Token());
    // This wait has no token, so only the loss of the player can end it, while the one above is
    // cancelled with the player still alive. Both results are read after the player is gone.
    Task<> orphaned = WaitFinished(*player);
    cts.Cancel();
    host.RunFrames(1);
    player.reset();
    host.RunFrames(1);
    ASSERT_TRUE(canceled.IsCompleted());
    ASSERT_TRUE(orphaned.IsCompleted());
    EXPECT_THROW(canceled.GetResult(), OperationCanceled);
    EXPECT_THROW(orphaned.GetResult(), OperationCanceled);
}
