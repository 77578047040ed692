// The built clips on the engine's FFmpeg players, switched as a cartoon switches them. Skipped in a tree
// whose content is not built.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/VideoPlaying/FakeVideo.h"
#include "app/support/ClipServiceFakes.h"
#include "Services/VideoPlaying/EngineMediaPlayer.h"
#include "Services/VideoPlaying/VideoClipError.h"
#include "Services/VideoPlaying/VideoPlayer.h"
#include "engine/testing/TestHost.h"
#include "BuildPaths.h"

namespace fs = std::filesystem;
using app::ClipNames;
using app::CustomVideoClip;
using testing_support::RunFramesUntil;

namespace {

const fs::path Content = BERRYLAND_CONTENT_DIR;
const fs::path Bucket = BERRYLAND_BUCKET_DIR;

// Joins the real player type to the pool, presenter and clip player. The host is declared first
// and so destroyed last, because the pool's players are made on its runtime.
class ContentPlayback : public ::testing::Test {
protected:
    explicit ContentPlayback(fs::path folder = Bucket / "Android" / "EN")
        : presenter_(pool_), player_(references_, presenter_, language_, app::ClipServicesSettings{folder, "", ""}) {
        // The pool gets a way to make players, not players; the lambda reaches the runtime through
        // this fixture, which owns the pool as well.
        pool_.Init([this] { return std::make_unique<app::EngineMediaPlayer>(host_.GetRuntime()); });
        presenter_.SetPresenters(&stack_.first, &stack_.second);
    }

    engine::TestHost host_;
    testing_support::SurfaceStack stack_;
    app::MediaPlayerPool pool_;
    app::VideoPresenter presenter_;
    app::ClipReferencesContainer references_;
    testing_support::FakeLanguage language_;
    app::VideoPlayer player_;
};

}  // namespace

TEST_F(ContentPlayback, DownloadedClipsFollowEachOtherWithoutAFrameWithoutAPicture) {
    // One file is taken as the sign that the whole set was built.
    if (!fs::exists(Bucket / "Android" / "EN" / "Fribi_1_EN.mp4")) GTEST_SKIP() << "content not built";
    const ClipNames names[] = {ClipNames::Fribi_1, ClipNames::Pomsy_1, ClipNames::Interactive_WhoEatsRaspberries_1};
    std::vector<std::shared_ptr<CustomVideoClip>> clips{player_.GetClip(names[0])};
    // The first clip has no predecessor to hide its opening, so it is made ready before the loop.
    // Each later one is preloaded while the clip before it plays.
    auto first = clips[0]->Preload();
    ASSERT_TRUE(RunFramesUntil(host_, [&] { return first.IsCompleted(); }));
    first.GetResult();

    bool shown = false;
    int gaps = 0, frames = 0;
    for (size_t i = 0; i < std::size(names); ++i) {
        auto play = clips[i]->Play({});
        engine::Task<> next;
        if (i + 1 < std::size(names)) {
            clips.push_back(player_.GetClip(names[i + 1]));
            next = clips.back()->Preload();
        }
        // Doubles as the wait condition, so it runs at each check of the loop. Frames before the
        // first picture are not gaps: shown must have become true once, and it stays true across
        // clips.
        auto count = [&] {
            shown = shown || stack_.ShowsPicture();
            gaps += shown && !stack_.ShowsPicture();
            ++frames;
            return play.IsCompleted();
        };
        ASSERT_TRUE(RunFramesUntil(host_, count));
        play.GetResult();
        // The previous clip is let go only when the current one has ended and has long covered it.
        // Until then the previous, current and next clips may each hold a player, which is where
        // the limit of three below comes from.
        if (i > 0) clips[i - 1]->Release();
    }
    EXPECT_TRUE(shown);
    EXPECT_EQ(gaps, 0);
    // That is 720 checks over three clips, more than 240 each on average, so clips that end early
    // are caught.
    EXPECT_GT(frames, 3 * 4 * 60) << "each clip plays for its whole length";
    EXPECT_LE(pool_.Count(), 3u);
}

// Points the same set-up at the folder of test clips.
class BrokenClips : public ContentPlayback {
protected:
    BrokenClips() : ContentPlayback(Content / "TestClips") {}
};

TEST_F(BrokenClips, ABrokenOrMissingFileFailsThePreload) {
    if (!fs::exists(Content / "TestClips")) GTEST_SKIP() << "content not built";
    struct Case {
        const char* file;
        bool plays;
    };
    // The two files that must preload keep the test honest: a player that refused everything would
    // pass the first three cases alone.
    const Case cases[] = {{"empty.mp4", false}, {"truncated.mp4", false}, {"missing.mp4", false},
                          {"silent.mp4", true}, {"hd.mp4", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        // Built directly from a file name, since these files have no ClipNames value to ask the
        // clip player for.
        auto clip = std::make_shared<CustomVideoClip>(presenter_, app::MediaReference{c.file}, Content / "TestClips");
        auto preload = clip->Preload();
        // A bad file must end the preload, not leave it pending, so the wait is asserted before
        // the kind of result is looked at.
        ASSERT_TRUE(RunFramesUntil(host_, [&] { return preload.IsCompleted(); }));
        if (c.plays) {
            EXPECT_NO_THROW(preload.GetResult());
        } else {
            EXPECT_THROW(preload.GetResult(), app::VideoClipError);
        }
    }
}
