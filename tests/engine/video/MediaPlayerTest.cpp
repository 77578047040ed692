/*
 * Drives MediaPlayer on a virtual-time host and checks pictures, position, events and the sound
 * that reaches the mixer. A test makes a player and attaches a Watch before the first Open, so
 * that no event is missed. Prepare then opens a clip and runs frames until its first picture or an
 * error arrives. After that Play, Pause, Seek and Close are called directly, and the host is
 * stepped to let them take effect. The Meter is shared by the whole fixture and hears all players
 * together, so tests reset it just before the stretch they measure.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "TestClips.h"
#include "engine/audio/AudioMixer.h"
#include "engine/testing/TestHost.h"
#include "engine/video/MediaPlayer.h"

using engine::MediaError;
using engine::MediaErrorCode;
using engine::MediaPlayer;

namespace {

constexpr double Limit = 20.0;  // virtual seconds; the players wait for their decoders frame by frame

// Counts one player's events.
struct Watch {
    // The handlers hold `this`, so a Watch must stay where it was built for as long as it is
    // subscribed.
    explicit Watch(MediaPlayer& p)
        : first(p.FirstFrameReady.Subscribe([this] { ++firstFrames; })),
          seek(p.FinishedSeeking.Subscribe([this] { ++seeks; })),
          error(p.Error.Subscribe([this](const MediaError& e) { errors.push_back(e); })) {}
    int firstFrames = 0;
    int seeks = 0;
    std::vector<MediaError> errors;
    // Declared after the counters, so these are destroyed first and the counters outlive the
    // subscriptions that write to them.
    engine::Subscription first, seek, error;
};

// The loudest sample of the mixer's output since the last Reset().
struct Meter {
    explicit Meter(engine::AudioMixer& m) {
        m.SetMonitor([this](const float* s, size_t n) {
            // Two samples per frame, so n frames are 2 * n values. The absolute value lets
            // negative swings count as loud too.
            for (size_t i = 0; i < 2 * n; ++i) peak = std::max(peak, std::abs(s[i]));
        });
    }
    void Reset() { peak = 0.0f; }
    float peak = 0.0f;
};

struct PlayerTest : ::testing::Test {
    engine::TestHost host;
    engine::AudioMixer& mixer = host.GetRuntime().Service<engine::AudioMixer>();
    Meter meter{mixer};

    std::unique_ptr<MediaPlayer> Make() { return std::make_unique<MediaPlayer>(host.GetRuntime()); }
    // Opens and waits for the first picture.
    void Prepare(MediaPlayer& p, const char* clip, Watch& w) {
        // Waits for the count to rise, not for a fixed number, so the same Watch can serve several
        // opens. An error ends the wait early and its message is then reported.
        int before = w.firstFrames;
        p.Open(TestClips() / clip);
        ASSERT_TRUE(host.RunUntil([&] { return w.firstFrames > before || !w.errors.empty(); }, Limit));
        ASSERT_TRUE(w.errors.empty()) << w.errors.front().message;
    }
};

}  // namespace

TEST_F(PlayerTest, FirstFrameIsReadyWithoutPlayAndNothingMovesUntilPlay) {
    auto p = Make();
    Watch w(*p);
    p->Open(TestClips() / "clip.mp4");
    EXPECT_EQ(p->CurrentFrame(), nullptr);
    EXPECT_EQ(w.firstFrames, 0);  // raised from the frame loop, never inside Open
    // Opens the clip again before any frame has run. The count of 1 below shows that the replaced
    // open raised no event of its own.
    Prepare(*p, "clip.mp4", w);
    EXPECT_EQ(w.firstFrames, 1);
    ASSERT_NE(p->CurrentFrame(), nullptr);
    EXPECT_EQ(p->CurrentFrame()->width, 160);
    EXPECT_EQ(p->CurrentFrame()->height, 120);
    EXPECT_EQ(p->CurrentFrame()->time, 0.0);
    EXPECT_NEAR(p->Duration(), 1.0, 0.05);
    EXPECT_FALSE(p->IsPlaying());

    // The serial changes when a new picture is shown, so an equal serial means the picture stood
    // still for the whole second.
    const auto serial = p->FrameSerial();
    meter.Reset();
    host.RunFor(1.0);
    EXPECT_EQ(p->FrameSerial(), serial);
    EXPECT_EQ(p->Position(), 0.0);
    EXPECT_EQ(meter.peak, 0.0f);  // its sound waits too
    EXPECT_EQ(w.firstFrames, 1);
}

TEST_F(PlayerTest, PlaysEveryPictureWithItsSoundToTheEndAndKeepsTheLastPicture) {
    auto p = Make();
    Watch w(*p);
    Prepare(*p, "clip.mp4", w);
    // The first picture is already up before Play and the callback notes only changes, so it is
    // put in by hand.
    std::vector<double> shown{p->CurrentFrame()->time};
    auto serial = p->FrameSerial();
    // Looks once in each loop frame, late enough to see that frame's picture. It refers to local
    // variables and is removed as soon as the clip has finished.
    auto sub = host.GetRuntime().AddPhaseCallback(engine::FramePhase::LateUpdate, 0, [&] {
        if (p->FrameSerial() != serial) {
            serial = p->FrameSerial();
            shown.push_back(p->CurrentFrame()->time);
        }
    });
    meter.Reset();
    p->Play();
    EXPECT_TRUE(p->IsPlaying());
    ASSERT_TRUE(host.RunUntil([&] { return p->IsFinished(); }, Limit));
    host.GetRuntime().RemovePhaseCallback(sub);

    // 30 pictures at 30 per second on a 60 Hz loop: each shown once, in order, none skipped.
    ASSERT_EQ(shown.size(), 30u);
    for (size_t i = 0; i < shown.size(); ++i) EXPECT_NEAR(shown[i], static_cast<double>(i) / 30.0, 1e-3);
    EXPECT_NEAR(p->Position(), 1.0, 1e-3);
    // Loop time also covers the frames spent in Prepare, so the tolerance of 0.1 s, or 6 frames,
    // has to take those in.
    EXPECT_NEAR(host.GetTime().unscaledTime, 1.0, 0.1);  // the clip took its own length in loop time
    EXPECT_GT(meter.peak, 0.4f);

    EXPECT_FALSE(p->IsPlaying());
    auto last = p->FrameSerial();
    host.RunFor(0.5);
    ASSERT_NE(p->CurrentFrame(), nullptr);
    EXPECT_EQ(p->FrameSerial(), last);
    // The position ends at 1.0, but the last picture begins at 29/30 and stays up for the final
    // thirtieth.
    EXPECT_NEAR(p->CurrentFrame()->time, 29.0 / 30.0, 1e-3);
    EXPECT_TRUE(p->IsFinished());
    EXPECT_TRUE(w.errors.empty());
}

TEST_F(PlayerTest, PauseHoldsPictureAndPositionAndPlayContinuesFromThem) {
    auto p = Make();
    Watch w(*p);
    Prepare(*p, "clip.mp4", w);
    p->Play();
    host.RunFor(0.5);
    p->Pause();
    const double position = p->Position();
    const double picture = p->CurrentFrame()->time;
    const auto serial = p->FrameSerial();
    // The tolerance is one loop frame, since playback may begin a frame after Play.
    EXPECT_NEAR(position, 0.5, 1.0 / 60.0 + 1e-6);
    EXPECT_FALSE(p->IsPlaying());
    meter.Reset();
    host.RunFor(1.0);
    EXPECT_EQ(p->Position(), position);
    EXPECT_EQ(p->FrameSerial(), serial);
    EXPECT_EQ(meter.peak, 0.0f);

    p->Play();
    host.RunFrames(2);
    EXPECT_NEAR(p->Position(), position + 2.0 / 60.0, 1e-6);
    // Two loop frames at 60 Hz last as long as one picture at 30 per second, so exactly the next
    // picture must be up. Restarting or skipping would show another time.
    EXPECT_NEAR(p->CurrentFrame()->time, picture + 1.0 / 30.0, 1e-3);
    EXPECT_GT(meter.peak, 0.1f);
    EXPECT_FALSE(p->IsFinished());
}

TEST_F(PlayerTest, EveryOpenRaisesFirstFrameReadyAgainFromTheStart) {
    auto p = Make();
    Watch w(*p);
    Prepare(*p, "clip.mp4", w);
    p->Play();
    host.RunFor(0.5);
    Prepare(*p, "clip.mp4", w);  // the same file again
    EXPECT_EQ(w.firstFrames, 2);
    EXPECT_EQ(p->CurrentFrame()->time, 0.0);
    EXPECT_EQ(p->Position(), 0.0);
    EXPECT_FALSE(p->IsPlaying());

    // An open replaced before its first picture raises nothing; only the newest one does.
    p->Open(TestClips() / "clip.mp4");
    p->Open(TestClips() / "bars.mp4");
    // A full second gives the replaced open time to raise its event if it still could. The count
    // goes from 2 to 3, not to 4.
    host.RunFor(1.0);
    EXPECT_EQ(w.firstFrames, 3);

    p->Close();
    EXPECT_EQ(p->CurrentFrame(), nullptr);
    EXPECT_FALSE(p->IsOpen());
    p->Open(TestClips() / "clip.mp4", /*autoPlay=*/true);
    // With autoPlay no Play call is needed: playback begins by itself once the clip is ready, and
    // the first-frame event is still raised.
    ASSERT_TRUE(host.RunUntil([&] { return p->IsPlaying(); }, Limit));
    EXPECT_EQ(w.firstFrames, 4);
    p->Close();  // closing during playback stops everything at once
    host.RunFor(0.5);
    EXPECT_EQ(w.firstFrames, 4);
    EXPECT_TRUE(w.errors.empty());
}

TEST_F(PlayerTest, ABrokenOrForeignFileRaisesErrorAndNeverAFirstFrame) {
    struct Case {
        const char* file;
        MediaErrorCode code;
    };
    // The code tells the failures apart: no such file, a file that can't be read as a clip, one
    // without a picture track, and one whose video can't be played.
    for (const Case& c : {Case{"missing.mp4", MediaErrorCode::FileNotFound},
                          Case{"zero.mp4", MediaErrorCode::Unreadable},
                          Case{"truncated.mp4", MediaErrorCode::Unreadable},
                          Case{"truncated_faststart.mp4", MediaErrorCode::Unreadable},
                          Case{"garbage.mp4", MediaErrorCode::Unreadable},
                          Case{"clip.mkv", MediaErrorCode::Unreadable},
                          Case{"sound_only.m4a", MediaErrorCode::NoVideo},
                          Case{"mpeg4.mp4", MediaErrorCode::Unsupported}}) {
        SCOPED_TRACE(c.file);
        auto p = Make();
        Watch w(*p);
        p->Open(TestClips() / c.file);
        ASSERT_TRUE(host.RunUntil([&] { return !w.errors.empty(); }, Limit));
        // A few more frames, so that a second error or a late first picture would show up in the
        // counts.
        host.RunFrames(5);
        ASSERT_EQ(w.errors.size(), 1u);
        EXPECT_EQ(w.errors[0].code, c.code) << w.errors[0].message;
        // The message must name the file, so that a log line is enough to find the bad clip.
        EXPECT_NE(w.errors[0].message.find(c.file), std::string::npos) << w.errors[0].message;
        EXPECT_EQ(w.firstFrames, 0);
        EXPECT_EQ(p->CurrentFrame(), nullptr);
        p->Play();  // a failed player ignores play
        EXPECT_FALSE(p->IsPlaying());
    }
}

TEST_F(PlayerTest, SeekShowsTheTargetPictureThenPlaysOnAndClearsFinished) {
    auto p = Make();
    Watch w(*p);
    Prepare(*p, "clip.mp4", w);
    struct Case {
        double target;
        double picture;
    };
    // A seek shows the picture that covers the target: 0.81 falls in picture 24, which lasts from
    // 0.8 to 0.833. A target past the end, 7.0, gives the last picture, at 29/30.
    for (const Case& c : {Case{0.5, 0.5}, Case{0.81, 0.8}, Case{0.1, 0.1}, Case{7.0, 29.0 / 30.0}}) {
        SCOPED_TRACE(c.target);
        // The count is taken before Seek, so an event left from the previous round can't end the
        // wait.
        int before = w.seeks;
        p->Seek(c.target);
        ASSERT_TRUE(host.RunUntil([&] { return w.seeks > before; }, Limit));
        EXPECT_NEAR(p->CurrentFrame()->time, c.picture, 1e-3);
    }
    p->Play();
    ASSERT_TRUE(host.RunUntil([&] { return p->IsFinished(); }, Limit));
    p->Seek(0.2);
    EXPECT_FALSE(p->IsFinished());
    // Four seeks in the loop and this one make five.
    ASSERT_TRUE(host.RunUntil([&] { return w.seeks == 5; }, Limit));
    // The seek clears the finished state but does not start playback, so the position rests
    // exactly on the target until Play.
    EXPECT_NEAR(p->Position(), 0.2, 1e-9);
    p->Play();
    host.RunFor(0.25);
    // The position is then about 0.45, inside the picture that begins at 0.433, so the picture's
    // time may lag by up to one picture length.
    EXPECT_NEAR(p->CurrentFrame()->time, 0.2 + 0.25, 1.0 / 30.0 + 1e-3);
}

TEST_F(PlayerTest, VolumeAndMuteShapeTheSoundAndLastAcrossOpens) {
    auto p = Make();
    Watch w(*p);
    struct Case {
        float volume;
        bool muted;
        float peak;
    };
    // The clip peaks at 0.5 at full volume, so half volume gives 0.25 and mute gives 0 whatever
    // the volume is.
    for (const Case& c : {Case{1.0f, false, 0.5f}, Case{0.5f, false, 0.25f}, Case{1.0f, true, 0.0f}}) {
        p->SetVolume(c.volume);
        p->SetMuted(c.muted);
        // Volume and mute are set before this open, so the measured peak shows that opening a clip
        // does not reset them.
        Prepare(*p, "clip.mp4", w);
        p->Play();
        host.RunFrames(6);  // let the sound start
        // The row before may have left a louder peak, so the meter starts afresh. The 6 frames and
        // the 0.5 s after them add up to 0.6 s, well inside the 1 s clip.
        meter.Reset();
        host.RunFor(0.5);
        EXPECT_NEAR(meter.peak, c.peak, 0.05f) << c.volume << " " << c.muted;
    }
}

TEST_F(PlayerTest, AClipWithoutSoundPlaysToTheEnd) {
    auto p = Make();
    Watch w(*p);
    Prepare(*p, "silent.mp4", w);
    p->Play();
    ASSERT_TRUE(host.RunUntil([&] { return p->IsFinished(); }, Limit));
    EXPECT_NE(p->CurrentFrame(), nullptr);
    // The meter is never reset here, so this covers everything from the fixture's start.
    EXPECT_EQ(meter.peak, 0.0f);
}

TEST_F(PlayerTest, SwitchingToAPlayerPreparedInAdvanceNeverShowsAnEmptyPicture) {
    auto current = Make();
    auto next = Make();
    Watch wc(*current), wn(*next);
    Prepare(*current, "clip.mp4", wc);
    current->Play();
    host.RunFor(0.3);
    Prepare(*next, "bars.mp4", wn);  // prepared in the background while the first plays

    // The surface on top shows `top`; the swap raises the next player, waits, then closes the old one.
    MediaPlayer* top = current.get();
    int emptyFrames = 0;
    // Checks in the Render phase, when a surface would draw, and counts each frame in which the
    // top player has no picture.
    auto check = host.GetRuntime().AddPhaseCallback(engine::FramePhase::Render, 0, [&] {
        if (!top->CurrentFrame()) ++emptyFrames;
    });
    ASSERT_TRUE(host.RunUntil([&] { return current->IsFinished(); }, Limit));
    host.RunFrames(3);  // the finished clip stays on screen while the next one starts
    next->Play();
    host.RunFrames(4);
    // The order matters: the next player already has its picture when it comes on top, and the old
    // one is closed only afterwards. Close drops the picture at once, so closing first would leave
    // an empty frame.
    top = next.get();
    host.RunFrames(2);
    current->Close();
    ASSERT_TRUE(host.RunUntil([&] { return next->IsFinished(); }, Limit));
    host.GetRuntime().RemovePhaseCallback(check);
    EXPECT_EQ(emptyFrames, 0);
    EXPECT_TRUE(wc.errors.empty());
    EXPECT_TRUE(wn.errors.empty());
}

TEST_F(PlayerTest, SixPlayersPlayAtOnce) {
    std::vector<std::unique_ptr<MediaPlayer>> players;
    std::vector<std::unique_ptr<Watch>> watches;
    const char* clips[] = {"clip.mp4", "bars.mp4", "silent.mp4", "clip.mp4", "bars.mp4", "clip.mp4"};
    for (const char* c : clips) {
        players.push_back(Make());
        // Held by pointer because the handlers keep the Watch's address, which must not change as
        // the vector grows.
        watches.push_back(std::make_unique<Watch>(*players.back()));
        players.back()->Open(TestClips() / c);
    }
    auto all = [&](auto pred) { return std::all_of(players.begin(), players.end(), pred); };
    // Waits for all six before the first Play, so that they start in the same frame and really run
    // side by side.
    ASSERT_TRUE(host.RunUntil([&] { return all([](auto& p) { return p->CurrentFrame() != nullptr; }); }, Limit));
    for (auto& p : players) p->Play();
    ASSERT_TRUE(host.RunUntil([&] { return all([](auto& p) { return p->IsFinished(); }); }, Limit));
    for (auto& w : watches) {
        EXPECT_EQ(w->firstFrames, 1);
        EXPECT_TRUE(w->errors.empty());
    }
}
