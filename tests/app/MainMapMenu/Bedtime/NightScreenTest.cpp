/*
 * Listens to the map's music and to Pomsy's yawn while the map scrolls to the bedtime screens and
 * away again. Each test starts scrolls or state changes, lets the host run for a set time and then
 * reads the sound handles. Steps inside a test build on one another: a later block starts from the
 * screen and the clips that the earlier one left, so they cannot be reordered.
 */
#include "app/MainMapMenu/Bedtime/BedtimeFixture.h"
#include "engine/anim/Animator.h"

namespace app::testing {
namespace {

using NightScreenTest = BedtimeFixture;

// What the map's channel lets be heard: a sound that plays above silence.
bool Audible(const SoundClipHandle& clip) { return clip.IsPlaying() && clip.Volume() > 0.01f; }

TEST_F(NightScreenTest, TheNightMusicReplacesTheMapMusicOnlyWhileABedtimeScreenIsShown) {
    const SoundClipHandle day = music->Clip();
    const SoundClipHandle night = pigScreen->NightBackMusic();
    ASSERT_TRUE(day.IsPlaying());
    ASSERT_TRUE(night.IsValid());
    // Loaded but silent, and a focus change does not start it.
    FocusLostAndBack();
    EXPECT_FALSE(night.IsPlaying());
    EXPECT_FALSE(night.IsPausing());

    {
        SCOPED_TRACE("enter");
        scroller->ScrollTo(*pigScreen).Forget();
        // The scroll is not awaited, so the run stops on the frame where the night clip is first
        // seen playing. Its volume must be full already, while the day clip gets another 0.35 s to
        // fall silent.
        ASSERT_TRUE(host.RunUntil([&] { return night.IsPlaying(); }, 3.0));
        EXPECT_FLOAT_EQ(night.Volume(), 1.0f);
        EXPECT_TRUE(music->Clip() == night);
        host.RunFor(0.35);
        EXPECT_FALSE(Audible(day));
        EXPECT_TRUE(Audible(night));
    }
    {
        SCOPED_TRACE("back from a cartoon");
        machine.ChangeState(ApplicationState::Cartoon).Forget();
        host.RunFor(1.2);
        EXPECT_FALSE(Audible(night));
        machine.ChangeState(ApplicationState::MainMenu).Forget();
        host.RunFor(1.2);
        EXPECT_TRUE(Audible(night));
        EXPECT_FALSE(Audible(day));
    }
    {
        SCOPED_TRACE("focus lost and regained on the bedtime screen");
        FocusLostAndBack();
        EXPECT_TRUE(Audible(night));
        EXPECT_FALSE(Audible(day));
    }
    {
        SCOPED_TRACE("exit");
        ScrollTo(*day2);
        host.RunFor(0.35);
        EXPECT_TRUE(Audible(day));
        EXPECT_FLOAT_EQ(day.Volume(), 1.0f);
        EXPECT_FALSE(night.IsPlaying());
        // A paused clip is as silent as a stopped one, so both flags are read to tell them apart.
        EXPECT_FALSE(night.IsPausing());
        EXPECT_TRUE(music->Clip() == day);
    }
    {
        SCOPED_TRACE("focus lost and regained on a day screen after the visit");
        FocusLostAndBack();
        EXPECT_FALSE(night.IsPlaying());
        EXPECT_TRUE(Audible(day));
        machine.ChangeState(ApplicationState::Cartoon).Forget();
        host.RunFor(1.2);
        machine.ChangeState(ApplicationState::MainMenu).Forget();
        host.RunFor(1.2);
        EXPECT_FALSE(night.IsPlaying());
        EXPECT_TRUE(Audible(day));
    }
    {
        SCOPED_TRACE("the next visit starts the night music again");
        ScrollTo(*pigScreen);
        EXPECT_TRUE(night.IsPlaying());
        // A position under half a second shows that the clip began anew and did not go on from
        // where the first visit left it.
        EXPECT_LT(night.Time(), 0.5f);
    }
}

TEST_F(NightScreenTest, EnteringBeforeTheNightMusicHasLoadedLeavesTheMapMusicAsItIs) {
    // The name must be held before Reload, which asks for the clips again; otherwise the night
    // clip would be there on arrival.
    loader.held.insert("AudioTaleBackground");
    Reload();
    const SoundClipHandle day = music->Clip();
    ASSERT_TRUE(day.IsPlaying());
    ASSERT_FALSE(pigScreen->NightBackMusic());
    ScrollTo(*pigScreen);
    ScrollTo(*day2);
    host.RunFor(0.5);
    EXPECT_TRUE(music->Clip() == day);
    EXPECT_TRUE(Audible(day));
}

TEST_F(NightScreenTest, PomsyStretchesAndYawnsHalfASecondAfterEachArrivalAndAnyScrollFadesTheYawn) {
    auto* pomsy = static_cast<NightPomsy*>(hoodScreen->pomsy);
    auto& animator = *pomsy->animator;
    ASSERT_TRUE(animator.HasController());
    ASSERT_TRUE(pomsy->Yawn().IsValid());
    scroller->ScrollTo(*hoodScreen).Forget();
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        // The scroll ends a second after it starts; Enter starts then.
        ASSERT_TRUE(host.RunUntil([&] { return !scroller->IsScrolling(); }, 3.0));
        // The two checks stand at 0.4 s and 0.55 s after the scroll's end, on either side of the
        // half second.
        host.RunFor(0.4);
        EXPECT_FALSE(pomsy->Yawn().IsPlaying());
        host.RunFor(0.15);
        EXPECT_TRUE(pomsy->Yawn().IsPlaying());
        EXPECT_EQ(animator.CurrentState(), "Action");
        scroller->ScrollTo(*day2).Forget();
        host.RunFor(0.55);
        EXPECT_FLOAT_EQ(pomsy->Yawn().Volume(), 0.0f);
        ASSERT_TRUE(host.RunUntil([&] { return !scroller->IsScrolling(); }, 3.0));
        scroller->ScrollTo(*hoodScreen).Forget();
    }
    // A scroll between two other screens fades the yawn as well.
    ASSERT_TRUE(host.RunUntil([&] { return !scroller->IsScrolling(); }, 3.0));
    ScrollTo(*day2);
    // The scroll to day2 has already silenced the yawn, so without this reset the last check would
    // pass even if nothing faded.
    pomsy->Yawn().SetVolume(1.0f);
    scroller->ScrollTo(*pigScreen).Forget();
    host.RunFor(0.55);
    EXPECT_FLOAT_EQ(pomsy->Yawn().Volume(), 0.0f);
}

}  // namespace
}  // namespace app::testing
