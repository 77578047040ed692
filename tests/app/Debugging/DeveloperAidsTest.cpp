/*
 * Runs the developer aids one by one and reads their effect from the log, the label, the audio
 * service or a list of names. The aids that wait return a task or go on by themselves, so the host
 * has to run frames before a result can be read. Two small helpers take the place of user input: a
 * gate view that answers by itself and a button that records its action. Time is the host's, so
 * the waits below are exact amounts and not real delays.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Debugging/AudioServiceApiDebug.h"
#include "Debugging/SimultaneousButtonsClickTest.h"
#include "Debugging/SliderText.h"
#include "Debugging/TestTransition.h"
#include "Debugging/ViewsPlayerDebug.h"
#include "DebuggingFixture.h"
#include "UI/Views/IViewUnit.h"
#include "UI/Views/ParentalGate/ParentalGateService.h"
#include "app/MiniGames/MiniGameFixture.h"
#include "engine/render/TextLabel.h"
#include "engine/tasks/Delay.h"

using namespace app;
using namespace app::testing;

namespace {

// A gate that answers its check at once, rightly or not, and closes a frame later.
class AnsweringGate final : public IViewUnit {
public:
    // Must be set before Play runs, which uses it without a check. It cannot be a constructor
    // argument, because the service is built from the views and the views from this unit.
    ParentalGateService* gate = nullptr;
    bool answerRight = false;

    ViewNames View() const override { return ViewNames::ParentalGate; }
    bool IsPlaying() const override { return playing_; }
    bool ViewOpened() const override { return playing_; }
    engine::Task<> Play(engine::CancellationToken token) override {
        playing_ = true;
        // The answer is stored before the wait, so it is in place by the time the view reports
        // itself closed.
        gate->TakeCheck()->passed = answerRight;
        co_await engine::NextFrame(token);
        playing_ = false;
    }
    engine::Task<> Stop() override { return engine::CompletedTask(); }

private:
    bool playing_ = false;
};

// A button that notes its name each time its action runs.
class NamedButton : public UIButton {
public:
    // Shared by the buttons of one case, so the order of names is the order in which the actions
    // ran. Must be set before a tap.
    std::vector<std::string>* acted = nullptr;

protected:
    engine::Task<> DoClickAction() override {
        acted->push_back(GetGameObject().Name());
        return engine::CompletedTask();
    }
};

}  // namespace

TEST(ViewsPlayerDebugTest, LogsTheParentalGateOutcome) {
    for (bool right : {true, false}) {
        SCOPED_TRACE(right ? "right answer" : "wrong answer");
        // A new host for each pass keeps the first pass's log lines out of the second.
        engine::TestHost host;
        AnsweringGate unit;
        ViewService views{std::vector<IViewUnit*>{&unit}};
        ParentalGateService gate{views};
        // Closes the circle: the unit had to exist for the view service, and the view service for
        // the gate.
        unit.gate = &gate;
        unit.answerRight = right;
        auto& aid = engine::SceneManager::Current().CreateScene("Tests").CreateObject("Aid").AddComponent<ViewsPlayerDebug>();
        aid.Construct(views, gate);

        engine::Task<> check = aid.TestParentalGate();
        ASSERT_TRUE(host.RunUntil([&] { return check.IsCompleted(); }, 2.0));
        // Both words are checked in both passes, so an aid that logged the two outcomes together
        // would fail.
        EXPECT_EQ(host.Logs().Contains(engine::LogLevel::Info, "Success"), right);
        EXPECT_EQ(host.Logs().Contains(engine::LogLevel::Info, "Failed"), !right);
    }
}

// Taps that land on one frame get one action through the guard; a frame apart, every tap acts.
TEST_F(DebuggingFixture, SimultaneousButtonsClickTestMeetsTheOneActionGuard) {
    struct Case {
        int frameDelay;
        std::vector<std::string> acted;
    };
    // With delay 0 the three taps share a frame and the first button in the list wins, so acted is
    // just A. With 1 or 4 the taps fall on different frames and the list is A, B, C.
    for (const Case& c : {Case{0, {"A"}}, Case{1, {"A", "B", "C"}}, Case{4, {"A", "B", "C"}}}) {
        SCOPED_TRACE(c.frameDelay);
        // One host serves the three cases, so each case gets a scene name of its own, such as
        // Guard0.
        engine::Scene& scene = engine::SceneManager::Current().CreateScene("Guard" + std::to_string(c.frameDelay));
        std::vector<std::string> acted;
        auto& test = Make<SimultaneousButtonsClickTest>(scene, "Test");
        for (const char* name : {"A", "B", "C"}) {
            auto& button = Make<NamedButton>(scene, name);
            button.acted = &acted;
            button.playAudio = false;
            test.buttons.emplace_back(&button);
        }
        test.frameDelay = c.frameDelay;
        // Lets the guard's delay run out first, so an action of the previous case cannot block
        // button A.
        host.RunFrames(SimultaneousActionsDisabler::FrameDelay + 1);
        engine::Task<> taps = test.Test();
        ASSERT_TRUE(host.RunUntil([&] { return taps.IsCompleted(); }, 1.0));
        EXPECT_EQ(acted, c.acted);
    }
}

// "One" at the start, "Two" once 5 ms have passed, "Three" only once the curtain has closed; nothing more
// once the component is gone.
TEST(TestTransitionTest, LogsInOrderOnVirtualTime) {
    for (bool destroyedWhileClosing : {false, true}) {
        SCOPED_TRACE(destroyedWhileClosing ? "destroyed while the curtain closes" : "left alone");
        MiniGameFixture f;
        auto& aid = f.scene.CreateObject("TestTransition").AddComponent<TestTransition>();
        aid.Construct(f.transition);
        f.host.RunFrames(1);
        EXPECT_TRUE(f.host.Logs().Contains("One"));
        EXPECT_FALSE(f.host.Logs().Contains("Two"));
        // 20 ms is well past the 5 ms wait, yet far too short for the curtain to close.
        f.host.RunFor(0.02);
        EXPECT_TRUE(f.host.Logs().Contains("Two"));
        EXPECT_EQ(f.journal, (Journal{"sound OnboardingTransition"})) << "the curtain starts closing after Two";
        if (destroyedWhileClosing) aid.GetGameObject().Destroy();
        // The curtain is still closing after 0.32 s in all and has closed by 0.47 s, so "Three" is
        // looked for on both sides of that moment.
        f.host.RunFor(0.3);
        EXPECT_FALSE(f.host.Logs().Contains("Three"));
        f.host.RunFor(0.15);
        // Holds in both passes: destroying the component silences its log line but does not stop
        // the transition.
        EXPECT_TRUE(f.transition.IsShovingNow());
        EXPECT_EQ(f.host.Logs().Contains("Three"), !destroyedWhileClosing);
    }
}

// Halves round away from zero, as a "0" number format does, and a small negative value shows no sign.
TEST(SliderTextTest, ShowsTheValueRoundedToAWholeNumber) {
    engine::TestHost host;
    auto& object = engine::SceneManager::Current().CreateScene("Tests").CreateObject("Slider");
    auto& label = object.AddComponent<engine::TextLabel>();
    auto& sliderText = object.AddComponent<SliderText>();
    sliderText.text = &label;
    // 2.5 and 3.5 together tell the rounding rules apart: rounding halves to even would give 2 and
    // 4, not 3 and 4. -0.4 rounds to negative zero, which plain formatting could show as "-0".
    for (auto [value, shown] : std::vector<std::pair<float, std::string>>{
             {0.0f, "0"}, {2.5f, "3"}, {3.5f, "4"}, {-2.5f, "-3"}, {-0.4f, "0"}, {99.6f, "100"}, {41.49f, "41"}}) {
        sliderText.UpdateValue(value);
        EXPECT_EQ(label.Text(), shown) << value;
    }
}

// The clip it plays is the one it keeps: on its channel, looping past the sound's length, and it pauses
// and resumes that clip.
TEST_F(DebuggingFixture, AudioServiceApiDebugPlaysAndKeepsItsClip) {
    auto& aid = Make<AudioServiceApiDebug>(engine::SceneManager::Current().CreateScene("Tests"), "Audio");
    audio.Service();
    aid.loop = true;
    engine::Task<> play = aid.Play();
    // Play's task ends while the sound is still going, so the clip can be examined afterwards.
    ASSERT_TRUE(host.RunUntil([&] { return play.IsCompleted(); }, 1.0));
    host.RunFor(0.3);
    const SoundClipHandle& clip = aid.SoundClip();
    EXPECT_TRUE(clip.IsPlaying()) << "a looping clip plays on past its 0.1 s";
    // The test sets just the loop flag, so this channel and the sound name below are the aid's own
    // initial values.
    EXPECT_EQ(clip.Source(), SoundSource::MainMenu);
    EXPECT_EQ(clip.Name(), "take_berry");
    aid.Pause();
    EXPECT_TRUE(clip.IsPausing());
    aid.UnPause();
    EXPECT_FALSE(clip.IsPausing());
    aid.MuteAll();
    EXPECT_TRUE(audio.Service().IsMuted(SoundSource::MainMenu));
}
