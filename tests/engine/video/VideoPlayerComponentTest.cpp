/*
 * Drives the video component through a scene and a test host: videos are opened by key, frames are
 * run, and the component's playing, finished and failed states are observed. The fixture points
 * the content root at the generated test clips, while the last test uses the built content
 * instead. Opening only starts the work, so the outcomes are awaited with a time limit.
 */
#include <gtest/gtest.h>

#include "TestClips.h"
#include "engine/assets/Assets.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestHost.h"
#include "engine/video/VideoPlayerComponent.h"
#include "BuildPaths.h"

namespace {

constexpr double Limit = 20.0;

struct VideoPlayerComponentTest : ::testing::Test {
    engine::TestHost host;
    engine::Scene& scene = engine::SceneManager::Current().CreateScene("Video");
    engine::VideoPlayerComponent& player =
        scene.CreateObject("player").AddComponent<engine::VideoPlayerComponent>();

    // Set before a test body runs, so that a key such as "clip" is looked up among the test clips.
    VideoPlayerComponentTest() { engine::Assets::SetContentRoot(TestClips()); }
};

}  // namespace

TEST_F(VideoPlayerComponentTest, AShippedVideoStartsByItselfAndReportsPlayingUntilItEnds) {
    EXPECT_FALSE(player.IsPlaying());
    player.OpenShipped("clip");
    EXPECT_FALSE(player.IsPlaying()) << "not before its first picture";
    ASSERT_TRUE(host.RunUntil([&] { return player.IsPlaying(); }, Limit));
    ASSERT_TRUE(host.RunUntil([&] { return player.IsFinished(); }, Limit));
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_FALSE(player.HasFailed());

    // Opens the same component again after a finished run, so this also covers reuse.
    player.OpenShipped("clip", /*autoStart=*/false);
    host.RunFrames(60);
    EXPECT_FALSE(player.IsPlaying()) << "without automatic start it rests on its first picture";
    ASSERT_NE(player.Player().CurrentFrame(), nullptr);
    player.CloseMedia();
    EXPECT_EQ(player.Player().CurrentFrame(), nullptr);
}

TEST_F(VideoPlayerComponentTest, AMissingOrBrokenVideoFailsWithoutThrowingAndNeverPlays) {
    // Three kinds of failure: a key with no file, a file of plain text, and a clip cut in half
    // that has lost the index at its end.
    for (const char* key : {"no_such_video", "garbage", "truncated"}) {
        SCOPED_TRACE(key);
        EXPECT_NO_THROW(player.OpenShipped(key));
        ASSERT_TRUE(host.RunUntil([&] { return player.HasFailed(); }, Limit));
        EXPECT_FALSE(player.IsPlaying());
    }
}

TEST_F(VideoPlayerComponentTest, DestroyingItsObjectFreesThePlayerWhilePlaying) {
    player.OpenShipped("clip");
    ASSERT_TRUE(host.RunUntil([&] { return player.IsPlaying(); }, Limit));
    // A weak pointer observes the player without keeping it alive. After Destroy the `player`
    // reference must not be used, so only this pointer is checked.
    std::weak_ptr<const void> alive = player.Player().Lifetime();
    player.GetGameObject().Destroy();
    host.RunFrames(2);
    EXPECT_TRUE(alive.expired());
}

TEST(ShippedVideo, AnOnboardingVideoOfTheContentBuildIsFoundByItsKeyAndPlays) {
    const fs::path content = BERRYLAND_CONTENT_DIR;
    if (!fs::exists(content / "manifest.json")) GTEST_SKIP() << "content not built";
    engine::TestHost host;
    engine::Assets::SetContentRoot(content);
    auto& player = engine::SceneManager::Current()
                       .CreateScene("Onboarding")
                       .CreateObject("VideoPlayer")
                       .AddComponent<engine::VideoPlayerComponent>();
    player.OpenShipped("Clips/Onboarding1_EN");
    // Stopping on failure as well ends the wait at once rather than at the limit; the next line
    // then tells the two outcomes apart.
    ASSERT_TRUE(host.RunUntil([&] { return player.IsPlaying() || player.HasFailed(); }, Limit));
    EXPECT_TRUE(player.IsPlaying());
}
