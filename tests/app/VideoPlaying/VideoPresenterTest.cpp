/*
 * Follows clips from being handed out, through preload, play and switch, to the return of their
 * players to the pool, one frame at a time. The clip player hands out clips, each clip leases a
 * player from the pool, and the presenter puts that player on the covered surface, raises the
 * surface and then lets the old player go. The fake players and surfaces expose their state, so
 * the tests can check both what is on screen and who holds which player. A scene test repeats this
 * with the surfaces and players taken away in the middle of a switch.
 */
#include <gtest/gtest.h>

#include "app/VideoPlaying/FakeVideo.h"
#include "app/support/ClipServiceFakes.h"
#include "Services/VideoPlaying/ClipReferencesContainer.h"
#include "Services/VideoPlaying/MediaPlayerSetter.h"
#include "Services/VideoPlaying/VideoClipError.h"
#include "Services/VideoPlaying/VideoPlayer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/tasks/OperationCanceled.h"
#include "engine/testing/TestHost.h"

using app::ClipNames;
using app::CustomVideoClip;
using testing_support::FakePlayer;
using testing_support::FakePlayerFactory;
using testing_support::SurfaceStack;

namespace {

// The factory is declared before the pool, so the pool and the players in it are destroyed while
// the factory still exists.
class Video : public ::testing::Test {
protected:
    Video()
        : factory_(host_.GetRuntime()),
          presenter_(pool_),
          player_(references_, presenter_, language_, app::ClipServicesSettings{"/clips", "", ""}) {
        pool_.Init(factory_.Template());
        presenter_.SetPresenters(&stack_.first, &stack_.second);
    }

    // The cast holds because the pool's template makes nothing but FakePlayers. A clip whose lease
    // has ended has no player, so tests that need the pointer later take it beforehand.
    FakePlayer* PlayerOf(const std::shared_ptr<CustomVideoClip>& clip) {
        return static_cast<FakePlayer*>(clip->MediaPlayer().Get());
    }
    // Runs frames until `task` ends, counting the frames in which the screen showed no picture once a first
    // clip was up.
    template <typename T>
    int RunCountingGaps(engine::Task<T>& task, int limit = 2000) {
        int gaps = 0;
        // The limit turns a task that never ends into a failed check instead of a hang.
        for (int i = 0; i < limit && !task.IsCompleted(); ++i) {
            host_.RunFrames(1);
            // Kept in the fixture, so a later call counts gaps from its first frame once something
            // has been shown.
            shown_ = shown_ || stack_.ShowsPicture();
            if (shown_ && !stack_.ShowsPicture()) ++gaps;
        }
        EXPECT_TRUE(task.IsCompleted());
        return gaps;
    }

    engine::TestHost host_;
    FakePlayerFactory factory_;
    SurfaceStack stack_;
    app::MediaPlayerPool pool_;
    app::VideoPresenter presenter_;
    app::ClipReferencesContainer references_;
    testing_support::FakeLanguage language_;
    app::VideoPlayer player_;
    bool shown_ = false;
};

}  // namespace

TEST_F(Video, TheSwitchRaisesTheNewPictureBeforeTheOldPlayerGoes) {
    auto first = player_.GetClip(ClipNames::Fribi_1);
    auto firstPlay = first->Play({});
    // Waiting for the clip to show, not for its end, leaves it playing while the next one comes
    // in.
    ASSERT_TRUE(host_.RunUntil([&] { return first->IsShowing(); }, 5));
    FakePlayer* old = PlayerOf(first);
    // The stack starts with its first surface on top, so the first clip went to the second one and
    // was raised.
    EXPECT_EQ(stack_.Top(), &stack_.second);
    EXPECT_EQ(old->closes, 0) << "the first switch of a scene has nothing to release";

    auto next = player_.GetClip(ClipNames::Fribi_2);
    auto nextPlay = next->Play({});
    // The new player now sits on the covered surface, and the switch has still to raise it.
    ASSERT_TRUE(host_.RunUntil([&] { return stack_.first.player == next->MediaPlayer().Get(); }, 5));
    // Frame by frame: put behind, raised two frames later, the old player closed two frames after that.
    EXPECT_EQ(stack_.first.color, engine::Color::White());
    EXPECT_EQ(stack_.Top(), &stack_.second);
    host_.RunFrames(2);
    EXPECT_EQ(stack_.Top(), &stack_.first);
    EXPECT_EQ(old->closes, 0);
    EXPECT_TRUE(stack_.ShowsPicture());
    host_.RunFrames(2);
    EXPECT_EQ(old->closes, 1);
    EXPECT_EQ(presenter_.ActiveSurface(), &stack_.first);
    EXPECT_EQ(presenter_.BackgroundSurface(), &stack_.second);
    // The covered clip was never released by the test; the switch alone gave its player back.
    EXPECT_EQ(pool_.ActiveCount(), 1u);
    EXPECT_FALSE(first->MediaPlayer()) << "the switch ended the covered clip's lease";
}

// Clip parts as the cartoon plays them: the next clip is preloaded while the current one plays.
TEST_F(Video, ASequenceOfPreloadedClipsShowsNoFrameWithoutAPicture) {
    const ClipNames names[] = {ClipNames::Fribi_1, ClipNames::Fribi_2, ClipNames::Fribi_3, ClipNames::Pomsy_1};
    std::vector<std::shared_ptr<CustomVideoClip>> clips{player_.GetClip(names[0])};
    engine::Task<> preload = clips[0]->Preload();
    // Nothing has been on screen yet, so this adds no gaps; it gets the first clip ready before
    // the loop.
    int gaps = RunCountingGaps(preload);
    for (size_t i = 0; i < std::size(names); ++i) {
        auto play = clips[i]->Play({});
        engine::Task<> next;
        if (i + 1 < std::size(names)) {
            clips.push_back(player_.GetClip(names[i + 1]));
            next = clips[i + 1]->Preload();
        }
        gaps += RunCountingGaps(play);
        // Released one clip late, when the current one has ended and covers it. At most the
        // previous, current and next clips hold players at once, so four clips need no more than
        // three.
        if (i > 0) clips[i - 1]->Release();
    }
    EXPECT_TRUE(shown_);
    EXPECT_EQ(gaps, 0);
    EXPECT_LE(factory_.Made(), 3u) << "players are reused";
}

// A preloaded clip starts from the picture it rests on, without opening its file again; played again once
// it has been on screen, it starts from its beginning on a free player while its last picture stays up.
TEST_F(Video, PlayStartsAPreloadedClipAtOnceWhileTheScreenKeepsThePreviousOne) {
    auto shown = player_.GetClip(ClipNames::Fribi_1);
    auto shownPlay = shown->Play({});
    ASSERT_TRUE(host_.RunUntil([&] { return shown->IsShowing(); }, 5));

    auto next = player_.GetClip(ClipNames::Fribi_2);
    auto preload = next->Preload();
    ASSERT_TRUE(host_.RunUntil([&] { return preload.IsCompleted(); }, 5));
    // Kept because the clip moves to another player when it is played again below, and the checks
    // there are about this one.
    FakePlayer* p = PlayerOf(next);
    EXPECT_EQ(p->opens, 1);
    EXPECT_FALSE(p->playing) << "a preloaded clip rests on its first picture";

    auto play = next->Play({});
    // These checks come before any frame is run, so the start must happen inside the call to Play.
    EXPECT_EQ(p->opens, 1) << "no second opening";
    EXPECT_TRUE(p->playing);
    EXPECT_TRUE(p->picture);
    host_.RunFrames(1);
    // The next clip is already playing, but its surface has not been raised yet, so the previous
    // picture must still be there.
    EXPECT_EQ(stack_.Top()->player, shown->MediaPlayer().Get());
    EXPECT_TRUE(stack_.ShowsPicture());
    EXPECT_EQ(RunCountingGaps(play), 0);

    auto again = next->Play({});
    FakePlayer* replay = PlayerOf(next);
    // Rewinding the player on screen would show a gap or a jump, so the replay takes another
    // player and this one keeps its last picture until it is covered.
    EXPECT_NE(replay, p);
    EXPECT_TRUE(p->picture);
    EXPECT_EQ(RunCountingGaps(again), 0);
    EXPECT_EQ(p->closes, 1) << "the covered player went back to the pool";
}

TEST_F(Video, AReleasedClipOnTopStaysOnScreenUntilTheNextSwitch) {
    auto top = player_.GetClip(ClipNames::Fribi_1);
    auto play = top->Play({});
    ASSERT_TRUE(host_.RunUntil([&] { return play.IsCompleted(); }, 5));
    FakePlayer* p = PlayerOf(top);
    top->Release();
    // Release ends the clip's lease at once, but the closing is put off while the player is on
    // screen; closing it now would leave the top surface empty.
    EXPECT_EQ(p->closes, 0);
    EXPECT_TRUE(stack_.ShowsPicture()) << "the last picture stays";
    EXPECT_FALSE(top->MediaPlayer());

    auto next = player_.GetClip(ClipNames::Fribi_2);
    EXPECT_NE(PlayerOf(next), p) << "the player on screen is not handed out";
    auto nextPlay = next->Play({});
    EXPECT_EQ(RunCountingGaps(nextPlay), 0);
    // The switch that covered the old picture also did the closing that Release had put off, and
    // did it once.
    EXPECT_EQ(p->closes, 1);
    EXPECT_EQ(pool_.ActiveCount(), 1u);
}

// A clip keeps its player only while its lease lasts: once released, it cannot reach the player it had,
// even after that player went to another clip.
TEST_F(Video, AReleasedClipControlsNothing) {
    auto old = player_.GetClip(ClipNames::Fribi_1);
    FakePlayer* p = PlayerOf(old);
    // This clip was never on screen, so its player is free at once and the next GetClip can take
    // it.
    old->Release();
    auto owner = player_.GetClip(ClipNames::Fribi_2);
    // An assertion, since the checks below mean something only if both clips have had the same
    // player.
    ASSERT_EQ(PlayerOf(owner), p) << "the first free player is reused";
    auto play = owner->Play({});
    ASSERT_TRUE(host_.RunUntil([&] { return owner->IsShowing(); }, 5));

    // Each of these would show on the shared player if the old clip still reached it: playing,
    // open and muted are read just after.
    old->Pause();
    old->Stop();
    old->Mute();
    old->Resume();
    EXPECT_TRUE(p->playing);
    EXPECT_TRUE(p->open);
    EXPECT_FALSE(p->muted);
    EXPECT_FALSE(old->IsFinished());
    // Preloading without a lease is reported as a logic_error without a frame being run.
    EXPECT_THROW(old->Preload().GetResult(), std::logic_error);
    // Destroying the released clip must not give back the player its new holder is using.
    old.reset();
    EXPECT_EQ(pool_.ActiveCount(), 1u);
    EXPECT_EQ(RunCountingGaps(play), 0);
}

TEST_F(Video, ABrokenClipFailsItsPreloadAndPlayInsteadOfWaiting) {
    // Built directly to choose the file name: the fake reports an error on the first tick for any
    // name containing "broken".
    auto broken = std::make_shared<CustomVideoClip>(presenter_, app::MediaReference{"broken_EN.mp4"}, "/clips");
    auto preload = broken->Preload();
    ASSERT_TRUE(host_.RunUntil([&] { return preload.IsCompleted(); }, 5));
    EXPECT_THROW(preload.GetResult(), app::VideoClipError);
    // If the failed preload still counted as running, the Play below could wait for it for ever.
    EXPECT_FALSE(broken->IsPreloading());
    auto play = broken->Play({});
    ASSERT_TRUE(host_.RunUntil([&] { return play.IsCompleted(); }, 5));
    EXPECT_THROW(play.GetResult(), app::VideoClipError);
    // A clip that fails before its first picture must not reach the surface on top.
    EXPECT_EQ(stack_.Top()->player, nullptr) << "nothing went on screen";
}

TEST_F(Video, CancellingThePlayEndsItsWaitsAndLeavesThePlayerAsItWas) {
    auto clip = player_.GetClip(ClipNames::Fribi_1);
    // Set before Play opens the file, because the fake reads it on opening. At 1000 frames, no
    // picture can arrive in the few frames run here, so Play is certainly still waiting when it is
    // cancelled.
    PlayerOf(clip)->openFrames = 1000;
    engine::CancellationTokenSource cts;
    auto play = clip->Play(cts.Token());
    host_.RunFrames(3);
    cts.Cancel();
    // One frame is allowed for the cancelled wait to notice and end the task.
    host_.RunFrames(1);
    ASSERT_TRUE(play.IsCompleted());
    EXPECT_THROW(play.GetResult(), engine::OperationCanceled);
    EXPECT_FALSE(clip->IsPreloading()) << "a later Play must not wait for this preload";
    // Cancelling ends the waiting and nothing more: the player stays open and leased to the clip.
    EXPECT_TRUE(PlayerOf(clip)->open);
}

TEST_F(Video, ThePlayerPausesAndResumesTheClipOnScreenNotTheNextOne) {
    player_.Pause();
    player_.Resume();
    player_.Stop();  // nothing made yet: nothing happens

    auto onScreen = player_.GetClip(ClipNames::Fribi_1);
    auto play = onScreen->Play({});
    ASSERT_TRUE(host_.RunUntil([&] { return onScreen->IsShowing(); }, 5));
    // From here the clip handed out last is not the clip on screen, so Pause and Resume must go by
    // what is showing.
    auto next = player_.GetClip(ClipNames::Fribi_2);
    auto preload = next->Preload();
    ASSERT_TRUE(host_.RunUntil([&] { return preload.IsCompleted(); }, 5));

    player_.Pause();
    EXPECT_FALSE(PlayerOf(onScreen)->playing);
    player_.Resume();
    EXPECT_TRUE(PlayerOf(onScreen)->playing);
    EXPECT_FALSE(PlayerOf(next)->playing) << "the preloaded clip must not start early";

    ASSERT_TRUE(host_.RunUntil([&] { return play.IsCompleted(); }, 5));
    player_.Resume();
    // The fake clears playing when a clip ends, and its Play would set it again even then. Staying
    // false therefore shows that Resume did not pass the call on; the clip's own Resume is held to
    // the same rule below.
    EXPECT_FALSE(PlayerOf(onScreen)->playing) << "a finished clip is not resumed";
    onScreen->Resume();
    EXPECT_FALSE(PlayerOf(onScreen)->playing);
}

TEST_F(Video, APlayerHandedOutAgainIsHeard) {
    auto muted = player_.GetClip(ClipNames::Fribi_1);
    FakePlayer* p = PlayerOf(muted);
    muted->Mute();
    muted->Release();
    auto next = player_.GetClip(ClipNames::Fribi_2);
    // Without the same player coming back, the mute check below would prove nothing.
    ASSERT_EQ(PlayerOf(next), p);
    // The fake keeps its mute setting through Close and Open, so it has to be lifted on the way
    // from one clip to the next.
    EXPECT_FALSE(p->muted);
}

TEST_F(Video, ClipReferencesAreMadeOncePerClipAndLanguage) {
    auto& a = references_.GetForLanguage(ClipNames::Pomsy_1, "EN");
    auto& b = references_.GetForLanguage(ClipNames::Pomsy_1, "EN");
    auto& uk = references_.GetForLanguage(ClipNames::Pomsy_1, "UK");
    // Compared by address: the same clip and language must give the very same object, while
    // another language gets its own.
    EXPECT_EQ(&a, &b);
    EXPECT_NE(&a, &uk);
    // Read after the UK entry was added, so the container must keep references it has already
    // given out valid as it grows.
    EXPECT_EQ(a.path, "Pomsy_1_EN.mp4");
    EXPECT_EQ(uk.path, "Pomsy_1_UK.mp4");
    EXPECT_EQ(a.Resolve("/data"), std::filesystem::path("/data/Pomsy_1_EN.mp4"));

    // The language is asked for when a clip is handed out, so a change applies to the next
    // GetClip.
    language_.name = "ES";
    auto clip = player_.GetClip(ClipNames::Interactive_AnimalThatCanJump_2);
    EXPECT_EQ(clip->Reference().path, "Interactive_AnimalThatCanJump_2_ES.mp4");
    // The file is opened within the call, so the path can be checked without running a frame.
    auto preload = clip->Preload();
    EXPECT_EQ(PlayerOf(clip)->file, std::filesystem::path("/clips/Interactive_AnimalThatCanJump_2_ES.mp4"));
}

// The cartoon scene hands over its surfaces and players and takes them back when it goes, also in the
// middle of a switch; the next scene starts with an empty pool and its own template.
TEST(VideoScene, TheSceneTakesItsSurfacesAndPlayersWithIt) {
    engine::TestHost host;
    app::MediaPlayerPool pool;
    app::VideoPresenter presenter(pool);
    app::ClipReferencesContainer references;
    testing_support::FakeLanguage language;
    app::VideoPlayer player(references, presenter, language, app::ClipServicesSettings{"/clips", "", ""});

    // Held by pointers so that the test can destroy the surfaces while the host, pool and
    // presenter live on.
    auto stack = std::make_unique<SurfaceStack>();
    auto factory = std::make_unique<FakePlayerFactory>(host.GetRuntime());
    auto& scene = engine::SceneManager::Current().CreateScene("Cartoon");
    auto& object = scene.CreateObject("MediaPlayerSetter");
    auto& setter = object.AddComponent<app::MediaPlayerSetter>();
    // Surfaces and template must be in place before Initialize, which hands them to the presenter
    // and the pool.
    setter.first = &stack->first;
    setter.second = &stack->second;
    setter.mediaPlayerTemplate = factory->Template();
    setter.Construct(presenter, pool);
    setter.Initialize();
    int cleared = 0;
    auto onCleared = pool.OnCleared.Subscribe([&] { ++cleared; });

    auto shown = player.GetClip(ClipNames::Fribi_1);
    auto play = shown->Play({});
    ASSERT_TRUE(host.RunUntil([&] { return shown->IsShowing(); }, 5));
    auto next = player.GetClip(ClipNames::Fribi_2);
    auto nextPlay = next->Play({});
    // Stops in the middle of the switch: the next clip's player is on the covered surface, and the
    // shown clip's player has not been let go.
    ASSERT_TRUE(host.RunUntil([&] { return stack->first.player != nullptr; }, 5));

    object.Destroy();
    // The destruction takes effect in the course of a frame, so the checks wait for one.
    host.RunFrames(1);
    EXPECT_EQ(cleared, 1);
    EXPECT_EQ(pool.Count(), 0u);
    EXPECT_EQ(presenter.ActiveSurface(), nullptr);
    // The clip object outlives its player, so it must report an ended lease and not a pointer to
    // something destroyed.
    EXPECT_FALSE(shown->MediaPlayer()) << "the scene's players are gone, and so are the leases";
    // The pool has destroyed the players this factory points to, so the list must be emptied
    // before the next frame ticks them.
    factory->Forget();
    stack.reset();
    host.RunFrames(6);  // the switch in flight ends without touching what the scene took away
    // The old scene's task and clips are dropped only now, with their players long gone, so ending
    // them must not reach for a player.
    play = engine::Task<>();
    shown.reset();
    next.reset();

    SurfaceStack nextStack;
    FakePlayerFactory nextFactory(host.GetRuntime());
    // The same pool and presenter serve the next scene and need nothing more than a new template
    // and new surfaces.
    pool.Init(nextFactory.Template());
    presenter.SetPresenters(&nextStack.first, &nextStack.second);
    auto clip = player.GetClip(ClipNames::Pomsy_1);
    // The pool kept no player from the old scene, so this clip's player had to come from the new
    // template.
    EXPECT_EQ(nextFactory.Made(), 1u);
    auto replay = clip->Play({});
    ASSERT_TRUE(host.RunUntil([&] { return clip->IsShowing(); }, 5));
    EXPECT_EQ(nextStack.Top()->player, clip->MediaPlayer().Get());
}
