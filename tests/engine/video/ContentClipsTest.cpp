/*
 * Plays clips from the built content folder to their end on a virtual-time host and records what
 * came out: first-frame events, errors, the finish and the loudest sample. PlayToEnd does the
 * playing and the tests judge the Outcome it returns. Each test first looks for its content and
 * skips if it is absent.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/audio/AudioMixer.h"
#include "engine/testing/TestHost.h"
#include "engine/video/MediaPlayer.h"
#include "BuildPaths.h"

// The clips the content build makes, played as the app will play them. Skipped in a tree whose content
// has not been built.
namespace {

namespace fs = std::filesystem;
const fs::path Content = BERRYLAND_CONTENT_DIR;

struct Outcome {
    int firstFrames = 0;
    std::vector<engine::MediaError> errors;
    bool finished = false;
    float peak = 0.0f;
};

Outcome PlayToEnd(const fs::path& clip) {
    engine::TestHost host;
    auto& mixer = host.GetRuntime().Service<engine::AudioMixer>();
    Outcome o;
    // The buffer holds two samples for each of its n frames, hence 2 * n. Subscriptions and
    // monitor are set up before Open so that nothing is missed.
    mixer.SetMonitor([&](const float* s, size_t n) {
        for (size_t i = 0; i < 2 * n; ++i) o.peak = std::max(o.peak, std::abs(s[i]));
    });
    engine::MediaPlayer player(host.GetRuntime());
    auto a = player.FirstFrameReady.Subscribe([&] { ++o.firstFrames; });
    auto b = player.Error.Subscribe([&](const engine::MediaError& e) { o.errors.push_back(e); });
    player.Open(clip, /*autoPlay=*/true);
    // Stops on the first error as well, so a broken clip does not use up the whole time limit.
    host.RunUntil([&] { return player.IsFinished() || !o.errors.empty(); }, 120.0);
    // A clip counts as finished only if its last picture is still there.
    o.finished = player.IsFinished() && player.CurrentFrame() != nullptr;
    // The monitor writes to the local `o`, so it is removed before the function returns.
    mixer.SetMonitor(nullptr);
    return o;
}

}  // namespace

TEST(ContentClips, AShippedClipPlaysWithItsSoundToTheEnd) {
    fs::path clip = Content / "Clips" / "Onboarding1_EN.mp4";
    if (!fs::exists(clip)) GTEST_SKIP() << "content not built";
    Outcome o = PlayToEnd(clip);
    ASSERT_TRUE(o.errors.empty()) << o.errors.front().message;
    EXPECT_EQ(o.firstFrames, 1);
    EXPECT_TRUE(o.finished);
    EXPECT_GT(o.peak, 0.01f);
}

TEST(ContentClips, TestClipsPlayOrFailAsTheyShould) {
    if (!fs::exists(Content / "TestClips")) GTEST_SKIP() << "content not built";
    struct Case {
        const char* file;
        bool plays;
    };
    for (const Case& c : {Case{"silent.mp4", true}, Case{"hd.mp4", true}, Case{"truncated.mp4", false},
                          Case{"empty.mp4", false}}) {
        SCOPED_TRACE(c.file);
        Outcome o = PlayToEnd(Content / "TestClips" / c.file);
        EXPECT_EQ(o.finished, c.plays);
        // A bad clip must report exactly one error.
        EXPECT_EQ(o.errors.size(), c.plays ? 0u : 1u);
        if (std::string(c.file) == "silent.mp4") {
            EXPECT_EQ(o.peak, 0.0f);
        }
    }
}
