/*
 * Follows sounds from Play to the return of their pooled object, and checks the channel-wide
 * operations on the way. The tests start sounds through AudioFixture, move time on with the host
 * and read both the handle and the factory's pool. A handle belongs to one use of a pooled object,
 * so much of this is about what an old handle may still do once that object is free or playing
 * something else. Waits, fades and the freeing of objects need frames to run, hence the short runs
 * before the checks.
 */
#include "AudioFixture.h"

#include "Common/AudioName.h"
#include "Common/SoundSource.h"
#include "engine/tasks/OperationCanceled.h"

namespace app::testing {
namespace {

TEST_F(AudioFixture, DefaultPlayPlaysOnceAtFullVolumeAndFreesItsObjectAtTheEnd) {
    auto tap = Start(AudioName::tap, SoundSource::View);
    EXPECT_TRUE(tap.IsPlaying());
    EXPECT_FLOAT_EQ(tap.Volume(), 1.0f);
    ASSERT_EQ(factory.Pool().size(), 1u);
    EXPECT_EQ(factory.Pool()[0]->GetGameObject().Name(), "AudioSource_tap");
    EXPECT_EQ(factory.Pool()[0]->GetTransform().Parent(), &factory.Root()->GetTransform());

    // The tap clip lasts 0.5, so 0.6 takes it past its end and the object is freed without a call.
    host.RunFor(0.6);
    EXPECT_FALSE(factory.Pool()[0]->Active());
    EXPECT_FALSE(tap.Active());
    auto click = Start(AudioName::Click, SoundSource::View);
    EXPECT_EQ(factory.Pool().size(), 1u);
    EXPECT_EQ(click.Get(), factory.Pool()[0].Get());
    // The old handle belonged to the use that ended.
    EXPECT_FALSE(tap.IsValid());
}

TEST_F(AudioFixture, WithoutAutoClearTheObjectStaysReservedUntilCleared) {
    // The last argument switches autoClear off. The sound is over after 0.6, but its object stays
    // taken until Clear.
    auto tale = Start(AudioName::tap, SoundSource::MainMenu, false, 1.0f, false);
    host.RunFor(0.6);
    EXPECT_TRUE(tale.Active());
    auto other = Start(AudioName::Click, SoundSource::View);
    EXPECT_EQ(factory.Pool().size(), 2u);
    EXPECT_NE(other.Get(), tale.Get());
    tale.Clear();
    auto third = Start(AudioName::Click, SoundSource::View);
    // The third sound fits into the object that tale gave up, so the pool stays at two.
    EXPECT_EQ(factory.Pool().size(), 2u);
}

TEST_F(AudioFixture, LoopingPlayAndWaitEndsOnlyAfterStopNeverWhilePaused) {
    auto wait = audio.PlayAndWait(AudioName::tap, SoundSource::MiniGame, true);
    host.RunFor(2.0);  // four times the clip
    EXPECT_FALSE(wait.IsCompleted());
    // PlayAndWait returns only a task, so the test makes its own handle from the pooled object.
    auto clip = SoundClipHandle(*factory.Pool()[0]);
    clip.Pause();
    // Twice the clip's length: a wait that took silence for the end would complete here.
    host.RunFor(1.0);
    EXPECT_FALSE(wait.IsCompleted());
    clip.Resume();
    host.RunFrames(2);
    EXPECT_FALSE(wait.IsCompleted());
    clip.Stop();
    host.RunFrames(2);
    EXPECT_TRUE(wait.IsCompleted());
    EXPECT_FALSE(factory.Pool()[0]->Active());
}

TEST_F(AudioFixture, ChannelPauseAndResumeLeaveOtherChannelsAlone) {
    auto map = Start(AudioName::MenuBack, SoundSource::MainMenu, true);
    auto game = Start(AudioName::HoodTale, SoundSource::MiniGame, true);
    audio.PauseAll(SoundSource::MainMenu);
    EXPECT_FALSE(map.IsPlaying());
    EXPECT_TRUE(map.IsPausing());
    EXPECT_TRUE(game.IsPlaying());
    audio.UnpauseAll(SoundSource::MainMenu);
    EXPECT_TRUE(map.IsPlaying());
}

TEST_F(AudioFixture, StopAllOnAPausedClipStopsAndFreesIt) {
    auto tale = Start(AudioName::HoodTale, SoundSource::MainMenu);
    // Taken before the pause, so it shows whether stopping a paused clip also ends a wait that was
    // already running.
    auto play = tale.GetPlayAwaiter();
    tale.Pause();
    audio.StopAll(SoundSource::MainMenu);
    EXPECT_TRUE(host.Logs().Contains(engine::LogLevel::Error, "StopAll"));
    host.RunFrames(2);
    // The stop ends the pause, so the play completes and the object goes back to the pool.
    EXPECT_TRUE(play.IsCompleted());
    EXPECT_FALSE(factory.Pool()[0]->Active());
}

// The sound starts at 0.6 so that returning to the play volume can be told from returning to full
// volume.
TEST_F(AudioFixture, MuteFadesAndUnmuteReturnsToThePlayVolume) {
    struct Case {
        const char* label;
        bool withFade;
        double silentAfter;
    };
    for (Case c : {Case{"with fade", true, 1.0}, Case{"without fade", false, 0.02}}) {
        SCOPED_TRACE(c.label);
        auto music = Start(AudioName::MenuBack, SoundSource::MainMenu, true, 0.6f);
        audio.MuteAll(SoundSource::MainMenu, c.withFade);
        // With a fade the first half runs 0.5 and the volume must still be above 0.2; the second
        // half plus 0.02 reaches 1.02, just past the fade. Without one the two runs come to 0.01
        // and 0.03, enough for the short ramp.
        host.RunFor(c.silentAfter * 0.5);
        if (c.withFade) {
            EXPECT_GT(music.Volume(), 0.2f);
        }
        host.RunFor(c.silentAfter * 0.5 + 0.02);
        EXPECT_FLOAT_EQ(music.Volume(), 0.0f);
        EXPECT_TRUE(audio.IsMuted(SoundSource::MainMenu));

        audio.UnmuteAll(SoundSource::MainMenu);
        host.RunFor(1.05);
        EXPECT_FLOAT_EQ(music.Volume(), 0.6f);  // the play volume, not 1
        // Stopping frees the looping sound so the next case begins without it on the channel.
        music.Stop();
        host.RunFrames(2);
    }
}

TEST_F(AudioFixture, ALaterFadeTakesOverFromARunningOne) {
    auto music = Start(AudioName::MenuBack, SoundSource::MainMenu, true);
    music.SetVolume(0.0f);
    audio.UnmuteAll(SoundSource::MainMenu);  // 1 s up
    host.RunFor(0.3);
    audio.MuteAll(SoundSource::MainMenu, false);  // 0.01 s down
    // Longer than the 0.7 the upward fade had left. If that fade were still running it would have
    // raised the volume again by now.
    host.RunFor(1.0);
    EXPECT_FLOAT_EQ(music.Volume(), 0.0f);
}

// The mute mark is set only when the music is audible, and it stays after an unmute. The first
// half shows that an unmarked sound keeps its 0.5; the second shows that a marked one returns to
// its play volume of 0.8, not to the 0.5 it had when muted.
TEST_F(AudioFixture, MainMusicMuteIsStickyAndSkipsSilentMusic) {
    audio.UnmuteMain(SoundSource::MainMenu);  // before any mute: nothing
    auto music = Start(AudioName::MenuBack, SoundSource::MainMenu, true, 0.8f);
    music.SetVolume(0.0f);
    audio.MuteMain(SoundSource::MainMenu);  // already silent: not marked
    music.SetVolume(0.5f);
    audio.UnmuteMain(SoundSource::MainMenu);
    host.RunFor(1.1);
    EXPECT_FLOAT_EQ(music.Volume(), 0.5f);

    audio.MuteMain(SoundSource::MainMenu);
    host.RunFrames(2);
    EXPECT_FLOAT_EQ(music.Volume(), 0.0f);
    // The second round starts from 0.1 with no new mute, and the volume still rises to 0.8 because
    // the mark was not cleared.
    for (int i = 0; i < 2; ++i) {
        audio.UnmuteMain(SoundSource::MainMenu);
        host.RunFor(1.1);
        EXPECT_FLOAT_EQ(music.Volume(), 0.8f);
        music.SetVolume(0.1f);
    }
}

// HoodTale lasts 10 here. From 8, five forward would be 13 and is held at 9.9, just short of the
// end; from 3, five back would be -2 and is held at 0. While paused, both calls leave the time at
// 3.
TEST_F(AudioFixture, FastForwardAndRewindStayInsideTheClipAndOnlyWhilePlaying) {
    auto tale = Start(AudioName::HoodTale, SoundSource::MainMenu);
    tale.SetTime(8.0f);
    tale.FastForward(5.0f);
    EXPECT_NEAR(tale.Time(), 9.9f, 1e-3);
    tale.SetTime(3.0f);
    tale.Rewind(5.0f);
    EXPECT_NEAR(tale.Time(), 0.0f, 1e-3);
    tale.SetTime(3.0f);
    tale.Pause();
    tale.FastForward(5.0f);
    tale.Rewind(5.0f);
    EXPECT_NEAR(tale.Time(), 3.0f, 1e-3);
}

TEST_F(AudioFixture, LocalizedKeysCarryTheLanguageAndMissingKeysTakeNoObject) {
    language.name = "UK";
    auto voiced = audio.PlayLocalized(AudioName::Flowers1, SoundSource::MiniGame);
    Await(voiced);
    auto plain = audio.Play(AudioName::Flowers1, SoundSource::MiniGame);
    Await(plain);
    // The localized request appends an underscore and the language name; the plain one uses the
    // bare key even though the language is UK.
    EXPECT_EQ(loader.requested, (std::vector<std::string>{"Flowers1_UK", "Flowers1"}));

    language.name = "ES";
    auto missing = audio.PlayLocalized(AudioName::Flowers1, SoundSource::MiniGame);
    ASSERT_TRUE(host.RunUntil([&] { return missing.IsCompleted(); }, 1.0));
    EXPECT_THROW(missing.GetResult(), std::runtime_error);
    // Still the two objects of the sounds that did load: the failed one must not reserve a third.
    EXPECT_EQ(factory.Pool().size(), 2u);
}

// Both requests are made before either clip has loaded, so neither may settle on an object the
// other will also take.
TEST_F(AudioFixture, LoadsInFlightTogetherNeverShareAnObject) {
    auto a = audio.Play(AudioName::tap, SoundSource::View);
    auto b = audio.Play(AudioName::Click, SoundSource::View);
    auto first = Await(a);
    auto second = Await(b);
    EXPECT_NE(first.Get(), second.Get());
    EXPECT_EQ(factory.Pool().size(), 2u);
}

TEST_F(AudioFixture, StaleHandleCannotTouchTheNextUseOfItsObject) {
    auto old = Start(AudioName::tap, SoundSource::View, false, 1.0f, false);
    old.Clear();
    auto next = Start(AudioName::MenuBack, SoundSource::MainMenu, true);
    // Confirms that the object really was reused; without that, the calls on the old handle would
    // prove nothing.
    ASSERT_EQ(next.Get(), factory.Pool()[0].Get());
    old.Stop();
    old.SetVolume(0.0f);
    EXPECT_TRUE(next.IsPlaying());
    EXPECT_FLOAT_EQ(next.Volume(), 1.0f);
}

// Four sounds cover the cases: music is paused only by the focus loss, tale was paused before it,
// and held and stopped are changed during it. Only music may play again. The stopped one has
// autoClear off, so its handle still refers to its own object when checked.
TEST_F(AudioFixture, FocusRegainResumesOnlyWhatFocusLossPaused) {
    auto music = Start(AudioName::MenuBack, SoundSource::MainMenu, true);
    auto tale = Start(AudioName::HoodTale, SoundSource::MainMenu);
    auto held = Start(AudioName::Flowers1, SoundSource::MainMenu, true);
    auto stopped = Start(AudioName::tap, SoundSource::MainMenu, true, 1.0f, false);
    tale.Pause();  // the child paused the tale
    factory.PausePlayingSoundSources();
    EXPECT_FALSE(music.IsPlaying());
    // While the focus is away the app pauses one sound on purpose and stops another.
    held.Pause();
    stopped.Stop();
    factory.ResumeAllSoundSources();
    EXPECT_TRUE(host.Logs().Contains(engine::LogLevel::Error, "Resume All Sound Sources"));
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_FALSE(tale.IsPlaying());
    EXPECT_TRUE(tale.IsPausing());
    EXPECT_TRUE(held.IsPausing());
    EXPECT_FALSE(stopped.IsPlaying());
}

TEST_F(AudioFixture, DestroyedObjectCancelsWaitsAndIgnoresOperations) {
    auto tale = Start(AudioName::HoodTale, SoundSource::MainMenu);
    auto wait = tale.GetPlayAwaiter();
    // Pooled sound objects are children of this root, so they go with it while the tale is still
    // playing.
    factory.Root()->Destroy();
    host.RunFrames(2);
    ASSERT_TRUE(wait.IsCompleted());
    // The sound did not end by itself, so the wait reports cancellation instead of completing
    // normally.
    EXPECT_THROW(wait.GetResult(), engine::OperationCanceled);
    tale.Stop();
    EXPECT_FALSE(tale.IsValid());
}

// Pins some numeric values beside the counts, so adding a name or renumbering one of these fails
// here. The loop parses each name back to its value, which could not work for two values sharing a
// name.
TEST(SoundNames, TablesMatchTheDeclaredValues) {
    EXPECT_EQ(EnumCount<AudioName>(), 103u);
    EXPECT_EQ(static_cast<int>(AudioName::MenuBack), 7);
    EXPECT_EQ(static_cast<int>(AudioName::BathPomsyHey), 80);
    EXPECT_EQ(static_cast<int>(AudioName::Catch_wrong_item), 102);
    EXPECT_EQ(ToString(AudioName::OnboardinglastScreen), "OnboardinglastScreen");
    for (auto a : AllValues<AudioName>()) EXPECT_EQ(ParseEnum<AudioName>(ToString(a)), a);
    EXPECT_EQ(EnumCount<SoundSource>(), 6u);
    EXPECT_EQ(ToString(SoundSource::Cartoon), "Cartoon");
    EXPECT_EQ(ParseEnum<SoundSource>("MiniGame"), SoundSource::MiniGame);
}

}  // namespace
}  // namespace app::testing
