/*
 * Plays the two bedtime tales through their buttons and checks that the narration, the tale's own
 * music, the book and the map's scrolling agree after each step. Tests that need a playing tale
 * begin with OpenTale; others hold a narration back in the loader to see what happens before it
 * has arrived. Long waits are skipped by setting the narration's time close to the point of
 * interest. A Tap runs four frames by itself, so times are compared with a tolerance.
 */
#include <algorithm>
#include <cmath>

#include "app/MainMapMenu/Bedtime/BedtimeFixture.h"
#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace app::testing {
namespace {

using AudioTaleTest = BedtimeFixture;

// How the narration stands before a control is used.
enum class Start { PlayingAt, PausedAt, Finished };
enum class Control { FastForward, Rewind, PlayPause };

// `at` is the time in seconds at which the narration stands before the control is used; it is not
// read for a finished tale. `timeAfter` is checked only to within 0.1 s.
struct SeekCase {
    const char* name;
    Start start;
    float at;
    Control control;
    bool playsAfter;
    float timeAfter;
};

// The pig tale's narration lasts 30 s.
const SeekCase SeekCases[] = {
    {"rewind near the start goes to 0", Start::PlayingAt, 3.0f, Control::Rewind, true, 0.0f},
    {"rewind goes back 10 s", Start::PlayingAt, 15.0f, Control::Rewind, true, 5.0f},
    {"forward near the end stops 0.1 s short", Start::PlayingAt, 25.0f, Control::FastForward, true, 29.9f},
    {"forward goes on 10 s", Start::PlayingAt, 5.0f, Control::FastForward, true, 15.0f},
    {"forward on a paused tale resumes it 10 s on", Start::PausedAt, 12.0f, Control::FastForward, true, 22.0f},
    {"rewind on a paused tale resumes it 10 s back", Start::PausedAt, 12.0f, Control::Rewind, true, 2.0f},
    {"play on a paused tale goes on where it stopped", Start::PausedAt, 12.0f, Control::PlayPause, true, 12.0f},
    {"forward on a finished tale starts it 10 s in", Start::Finished, 0.0f, Control::FastForward, true, 10.0f},
    {"rewind on a finished tale does nothing", Start::Finished, 0.0f, Control::Rewind, false, 0.0f},
    {"play on a finished tale starts it again", Start::Finished, 0.0f, Control::PlayPause, true, 0.0f},
};

TEST_F(AudioTaleTest, TheControlsSeekPauseAndResumeByTheRulesAtTheEnds) {
    OpenTale(*pig, *pigScreen);
    auto& play = *pig->playButton;
    // The cases share one open tale, so each first brings the narration from wherever the last
    // case left it to its own starting point.
    for (const SeekCase& c : SeekCases) {
        SCOPED_TRACE(c.name);
        const SoundClipHandle& narration = pig->Narration();
        if (c.start == Start::Finished) {
            if (!narration.IsPlaying()) Tap(play);
            // Lets the narration run out by itself, from half a second before its end at 30 s, so
            // that the tale goes through its real finish.
            narration.SetTime(29.5f);
            ASSERT_TRUE(host.RunUntil([&] { return !narration.IsPlaying(); }, 2.0));
        } else {
            if (!narration.IsPlaying()) Tap(play);
            // Set after the tap, whose frames have already moved a narration that was just
            // started.
            narration.SetTime(c.at);
            if (c.start == Start::PausedAt) {
                Tap(play);
                ASSERT_TRUE(narration.IsPausing());
                EXPECT_FALSE(play.ShowsPauseIcon());
                // The tale's own music plays on while the narration is paused.
                EXPECT_TRUE(pig->TaleBackMusic().IsPlaying());
                // The narration may have moved on while the tap was handled; this puts it back to
                // exactly the case's time.
                narration.SetTime(c.at);
            }
        }
        switch (c.control) {
            case Control::FastForward: Tap(*pig->fastForwardButton); break;
            case Control::Rewind: Tap(*pig->rewindButton); break;
            case Control::PlayPause: Tap(play); break;
        }
        EXPECT_EQ(narration.IsPlaying(), c.playsAfter);
        if (c.playsAfter) {
            EXPECT_TRUE(play.ShowsPauseIcon());
        }
        // The taps' frames have played a little since.
        EXPECT_NEAR(narration.Time(), c.timeAfter, 0.1);
        EXPECT_TRUE(pig->IsOpened());
    }
}

TEST_F(AudioTaleTest, TheMusicButtonPausesOnlyTheTalesMusicAndEachOpeningShowsItOn) {
    OpenTale(*pig, *pigScreen);
    auto& mute = *pig->muteButton;
    Tap(mute);
    // The button pauses the music rather than turning its volume down, so a second tap goes on
    // with the same clip.
    EXPECT_TRUE(pig->TaleBackMusic().IsPausing());
    EXPECT_TRUE(mute.ShowsPaused());
    EXPECT_TRUE(pig->Narration().IsPlaying());
    Tap(mute);
    EXPECT_TRUE(pig->TaleBackMusic().IsPlaying());
    EXPECT_FALSE(mute.ShowsPaused());
}

TEST_F(AudioTaleTest, BeforeTheNarrationHasLoadedPlayAndTheJumpsDoNothing) {
    // Held before the language changes, so that the new narration cannot arrive while the calls
    // below are made.
    loader.held.insert("PigsTale_UK");
    language.ChangeLanguage(Language::UK);
    host.RunFrames(3);
    ASSERT_FALSE(pig->Narration());
    for (auto control : {Control::PlayPause, Control::FastForward, Control::Rewind}) {
        // The tale is still closed, so its methods are called directly and not through the
        // player's buttons.
        if (control == Control::PlayPause) pig->Play(0.0f).Forget();
        if (control == Control::FastForward) pig->FastForward();
        if (control == Control::Rewind) pig->Rewind();
        host.RunFrames(3);
    }
    EXPECT_FALSE(pig->IsOpened());
    EXPECT_FALSE(pig->TaleBackMusic());
    EXPECT_FALSE(pig->playButton->ShowsPauseIcon());

    loader.held.clear();
    ASSERT_TRUE(host.RunUntil([&] { return pig->Narration().IsValid(); }, 1.0));
    EXPECT_EQ(pig->Narration().Name(), "PigsTale_UK");
    // The earlier call to Play is dropped, not kept for later: the narration arrives and stays
    // silent.
    EXPECT_FALSE(pig->Narration().IsPlaying());
}

TEST_F(AudioTaleTest, ABookOpenedBeforeItsNarrationHasLoadedWaitsForItAndStillCloses) {
    loader.held.insert("PigsTale_UK");
    language.ChangeLanguage(Language::UK);
    ScrollTo(*pigScreen);
    // OpenTale is of no use here, because it waits until the narration plays.
    Tap(Book(*pig));
    host.RunFor(3.0);
    EXPECT_TRUE(pig->IsOpened());
    EXPECT_FLOAT_EQ(pig->player->LocalScale().x, 1.0f);
    EXPECT_FALSE(pig->Narration());
    {
        SCOPED_TRACE("it arrives and plays");
        // The loader looks at this set again while it waits, so emptying it lets the pending load
        // finish.
        loader.held.clear();
        ASSERT_TRUE(host.RunUntil([&] { return pig->Narration().IsPlaying(); }, 1.0));
        EXPECT_EQ(pig->Narration().Name(), "PigsTale_UK");
    }
    {
        SCOPED_TRACE("a narration that never comes: the back button closes all the same");
        loader.held.insert("PigsTale_ES");
        language.ChangeLanguage(Language::ES);
        // The first tap only arms the button and the second closes the tale.
        Tap(*pig->backButton);
        Tap(*pig->backButton);
        ASSERT_TRUE(host.RunUntil([&] { return !pig->IsOpened(); }, 5.0));
        EXPECT_FALSE(scroller->Lock);
        // Opened once more with the narration still held back, to show that closing left the book
        // and the scroller ready for another round.
        Tap(Book(*pig));
        host.RunFor(3.0);
        ASSERT_TRUE(pig->IsOpened());
        Tap(*pig->backButton);
        Tap(*pig->backButton);
        ASSERT_TRUE(host.RunUntil([&] { return !pig->IsOpened(); }, 5.0));
        EXPECT_FALSE(scroller->Lock);
        EXPECT_FALSE(Book(*pig).Block());
    }
}

TEST_F(AudioTaleTest, ALanguageChangeStopsTheTaleAndTheNextPlayStartsTheNewNarrationFromItsStart) {
    OpenTale(*pig, *pigScreen);
    host.RunFor(8.0);
    language.ChangeLanguage(Language::UK);
    // No frame has run since the change, so the old narration is stopped within the call itself.
    EXPECT_FALSE(pig->Narration().IsPlaying());
    ASSERT_TRUE(host.RunUntil([&] { return pig->Narration().IsValid(); }, 1.0));
    EXPECT_FALSE(pig->Narration().IsPlaying());
    EXPECT_FALSE(pig->TaleBackMusic().IsPlaying());
    // The player stays open.
    EXPECT_TRUE(pig->IsOpened());
    EXPECT_FLOAT_EQ(pig->player->LocalScale().x, 1.0f);

    Tap(*pig->playButton);
    EXPECT_TRUE(pig->Narration().IsPlaying());
    EXPECT_EQ(pig->Narration().Name(), "PigsTale_UK");
    EXPECT_LT(pig->Narration().Time(), 0.2f);
    // Both tales let go of the narrations of the language left.
    std::sort(loader.released.begin(), loader.released.end());
    EXPECT_EQ(loader.released, (std::vector<std::string>{"HoodTale_EN", "PigsTale_EN"}));
    // Only the new narration's pooled object is in use.
    int narrations = 0;
    // Entries of the pool can be empty, hence the check before use. Comparing with rfind at
    // position 0 tests for a prefix, which fits both languages: an English narration still in use
    // would make the count 2.
    for (auto& clip : factory.Pool())
        if (clip && clip->Active() && clip->Name().rfind("PigsTale", 0) == 0) ++narrations;
    EXPECT_EQ(narrations, 1);
}

TEST_F(AudioTaleTest, TheBackButtonClosesOnTheSecondTapOnlyAndTheMapScrollsAgain) {
    OpenTale(*hood, *hoodScreen);
    auto& back = *hood->backButton;
    auto* image = back.GetGameObject().GetComponent<engine::Image>();
    // The button's opacity shows its state: 0.25 at rest, 1 once a first tap has armed it.
    EXPECT_FLOAT_EQ(image->GetColor().a, 0.25f);
    EXPECT_TRUE(scroller->Lock);
    EXPECT_TRUE(hoodGroups->Block);
    EXPECT_FALSE(hoodGroups->Sequence().IsPlaying());
    EXPECT_FALSE(hood->GetGameObject().GetScene().Find("Screens/Bedtime2/NightPomsy")->ActiveSelf());

    Tap(back);
    EXPECT_FLOAT_EQ(image->GetColor().a, 1.0f);
    // Armed with no time limit.
    host.RunFor(5.0);
    EXPECT_TRUE(hood->IsOpened());
    EXPECT_TRUE(hood->Narration().IsPlaying());

    Tap(back);
    // The button falls back to its resting look with the second tap, while the closing itself
    // still goes on.
    EXPECT_FLOAT_EQ(image->GetColor().a, 0.25f);
    // A tap during the half second lock does nothing.
    Tap(back);
    EXPECT_FLOAT_EQ(image->GetColor().a, 0.25f);
    ASSERT_TRUE(host.RunUntil([&] { return !hood->IsOpened(); }, 5.0));
    EXPECT_FALSE(hood->Narration().IsPlaying());
    EXPECT_FALSE(hood->TaleBackMusic().IsPlaying());
    EXPECT_FLOAT_EQ(hood->player->LocalScale().x, 0.0f);
    EXPECT_FALSE(scroller->Lock);
    EXPECT_FALSE(hoodGroups->Block);
    EXPECT_TRUE(hoodGroups->Sequence().IsPlaying());
    EXPECT_TRUE(hood->GetGameObject().GetScene().Find("Screens/Bedtime2/NightPomsy")->ActiveSelf());
    auto& book = Book(*hood);
    EXPECT_FALSE(book.Block());
    EXPECT_NEAR(book.GetTransform().LocalPosition().x, -3.5f, 1e-3);
    // The night music, the map music's clip here, fades back in.
    host.RunFor(1.1);
    EXPECT_FLOAT_EQ(music->Clip().Volume(), 1.0f);

    // One tap arms the button again rather than closing the next tale.
    OpenTale(*hood, *hoodScreen);
    // A tale that is opened again begins at its start, not where it was closed.
    EXPECT_LT(hood->Narration().Time(), 0.2f);
    Tap(back);
    host.RunFor(1.0);
    EXPECT_TRUE(hood->IsOpened());
    EXPECT_TRUE(scroller->Lock);
    // The lock has to swallow this call: after 1.5 s the map still stands on the hood's screen.
    scroller->ScrollToPrevious().Forget();
    host.RunFor(1.5);
    EXPECT_EQ(scroller->CurrentScreen(), hoodScreen);
}

TEST_F(AudioTaleTest, TheHoodBookNeverShowsThePictureItShowedLastAlsoAcrossPlays) {
    std::vector<std::string> shown;
    std::vector<double> at;
    auto& animator = *Book(*hood).animator;
    ASSERT_TRUE(animator.HasController());
    // Subscribed before the tale opens, so that the first picture is not missed. Other states of
    // the animator are passed over.
    auto entered = animator.OnStateEntered.Subscribe([&](const std::string& state) {
        if (state == "Wolf1" || state == "Wolf2" || state == "Redhood") {
            shown.push_back(state);
            at.push_back(host.GetTime().time);
        }
    });
    OpenTale(*hood, *hoodScreen);
    const double started = host.GetTime().time;
    host.RunFor(40.0);
    ASSERT_GE(at.size(), 2u);
    // The first picture comes 5 s after the narration starts and the second 6 s after the first,
    // at about 11 s.
    EXPECT_NEAR(at[0] - started, 5.0, 0.1);
    EXPECT_NEAR(at[1] - at[0], 6.0, 0.1);
    // Played again from the start (the narration lasts 60 s): the first picture differs from the last one.
    hood->Narration().SetTime(59.9f);
    host.RunFor(0.5);
    // Marks where the second play begins in `shown`, after the narration has run out from 59.9 s.
    const size_t firstPlay = shown.size();
    Tap(*hood->playButton);
    host.RunFor(60.0);
    ASSERT_GT(shown.size(), firstPlay + 5);
    // The loop also crosses from one play to the next: at the index `firstPlay`, the first new
    // picture is compared with the last one of the play before.
    for (size_t i = 1; i < shown.size(); ++i) EXPECT_NE(shown[i], shown[i - 1]) << "picture " << i;
    for (const char* picture : {"Wolf1", "Wolf2", "Redhood"})
        EXPECT_NE(std::find(shown.begin(), shown.end(), picture), shown.end()) << picture;
}

TEST_F(AudioTaleTest, TheScenesContainerLoadsTheNarrationsAndReleasesThemWhenTheMapGoes) {
    EXPECT_EQ(pig->Narration().Name(), "PigsTale_EN");
    EXPECT_EQ(hood->Narration().Name(), "HoodTale_EN");
    OpenTale(*pig, *pigScreen);
    auto unload = engine::SceneManager::Current().UnloadScene(SceneName);
    ASSERT_TRUE(host.RunUntil([&] { return unload.IsCompleted(); }, 2.0));
    host.RunFrames(3);
    // The factory belongs to the fixture and outlives the scene, so its pool can still be looked
    // at, while the tales themselves are gone.
    for (auto& clip : factory.Pool())
        if (clip) {
            EXPECT_FALSE(clip->Active()) << clip->Name();
        }
}

}  // namespace
}  // namespace app::testing
