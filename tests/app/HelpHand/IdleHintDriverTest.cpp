/*
 * Runs an idle hint driver on simulated time and checks when it asks for a demonstration and which
 * steps that demonstration holds. TargetHint describes its target as a TapHint, the inherited
 * PlayTapHint turns this into a HelpHandSequence, and RecordingHand notes the time and the steps
 * instead of showing a hand. The recorder's duration is part of the timing, because the driver
 * counts the next quiet time only from the end of a hint.
 */
#include <gtest/gtest.h>

#include <vector>

#include "MiniGames/IHelpHand.h"
#include "Services/HelpHand/IdleHintDriver.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/tasks/Delay.h"
#include "engine/tasks/OperationCanceled.h"
#include "engine/testing/TestHost.h"

using namespace app;

namespace {

// Records each demonstration and plays it for `duration` seconds; `failNext` ends the next one as if its
// hand had gone.
struct RecordingHand final : IHelpHand {
    struct Played {
        double at;
        HelpHandSequence sequence;
    };
    std::vector<Played> played;
    double duration = 1.0;
    bool failNext = false;

    // The call is recorded before it can fail, so a hint that is cut short still counts in
    // `played`. The flag is cleared before the throw, so one setting fails one demonstration only.
    engine::Task<> PlaySequence(HelpHandSequence sequence, engine::CancellationToken token) override {
        played.push_back({engine::Runtime::Current().GetTime().time, sequence});
        if (failNext) {
            failNext = false;
            throw engine::OperationCanceled();
        }
        co_await engine::Delay(duration, token);
    }
};

// A game's driver: its target and its hand sequence, nothing else.
class TargetHint final : public IdleHintDriver {
public:
    engine::GameObject* target = nullptr;
    bool follow = true;
    // Puts the recorder straight into the inherited service pointer, as no container fills it
    // here. Only the address is kept, so the hand has to live as long as the driver uses it.
    void Use(IHelpHand& hand) { helpHandService_ = &hand; }

protected:
    engine::Task<> ShowHelpHand(engine::CancellationToken token) override {
        TapHint hint;
        hint.target = target;
        hint.moveDuration = 0.7f;
        hint.followTarget = follow;
        hint.offset = {0.0f, 0.0f, 1.0f};
        hint.sortingOrder = 3;
        hint.layer = "MiniGame";
        co_await PlayTapHint(hint, token);
    }
};

// Members are built in the order they are declared: the host exists before the current input and
// scene manager are asked for, and the scene before the objects created in it.
struct IdleHintDriverTest : ::testing::Test {
    engine::TestHost host;
    engine::Input& input = engine::Input::Current();
    engine::Scene& scene = engine::SceneManager::Current().CreateScene("Game");
    engine::GameObject& anchor = scene.CreateObject("anchor");
    engine::GameObject& target = scene.CreateObject("target");
    RecordingHand hand;
    TargetHint* driver = nullptr;

    IdleHintDriverTest() {
        anchor.GetTransform().SetPosition({-3.0f, -2.0f, 0.0f});
        target.GetTransform().SetPosition({4.0f, 1.0f, 0.0f});
        driver = &scene.CreateObject("hint").AddComponent<TargetHint>();
        driver->handAnchor = &anchor;
        driver->target = &target;
        driver->Use(hand);
    }
    static double Now() { return engine::Runtime::Current().GetTime().time; }
    void Tap() {
        input.PushPointerDown(0, {10.0f, 10.0f});
        host.RunFrames(1);
        input.PushPointerUp(0, {10.0f, 10.0f});
        host.RunFrames(1);
    }
};

}  // namespace

TEST_F(IdleHintDriverTest, QuietScreenGetsAHintAfterEachCooldownAndTheHintIsTheGamesTap) {
    host.RunFor(5.9);
    EXPECT_TRUE(hand.played.empty());
    host.RunFor(0.3);
    ASSERT_EQ(hand.played.size(), 1u);
    EXPECT_NEAR(hand.played[0].at, 6.0, 0.05);
    // The next quiet time starts when the hint (1 s here) has ended.
    host.RunFor(6.9);
    // The clock stands at 13.1 s: 6 s of quiet, 1 s of hint and 6 s of quiet make 13.
    ASSERT_EQ(hand.played.size(), 2u);
    EXPECT_NEAR(hand.played[1].at, 13.0, 0.05);

    const HelpHandSequence& s = hand.played[0].sequence;
    EXPECT_EQ(s.Start(), (engine::Vector3{-3.0f, -2.0f, 1.0f})) << "at the anchor, plus the offset";
    EXPECT_EQ(s.Layer(), "MiniGame");
    EXPECT_EQ(s.SortingOrder(), 3);
    using Kind = HelpHandStep::Kind;
    const std::vector<Kind> kinds{Kind::Show, Kind::MoveTo, Kind::Click, Kind::Wait, Kind::Hide};
    ASSERT_EQ(s.Steps().size(), kinds.size());
    for (size_t i = 0; i < kinds.size(); ++i) EXPECT_EQ(s.Steps()[i].kind, kinds[i]) << i;
    EXPECT_FLOAT_EQ(s.Steps()[0].duration, 0.01f);
    // With followTarget on, the step carries the object itself, so the hand can follow it; with it
    // off, the step is a Move to a fixed point.
    EXPECT_EQ(s.Steps()[1].target.Get(), &target);
    EXPECT_FLOAT_EQ(s.Steps()[1].duration, 0.7f);
    EXPECT_FLOAT_EQ(s.Steps()[3].duration, 0.5f);
}

TEST_F(IdleHintDriverTest, ATapLateInTheQuietTimeRestartsItInFull) {
    host.RunFor(5.9);
    Tap();
    host.RunFor(5.9);
    // About 11.8 s have passed since the start, far more than one cooldown, but less than 6 s
    // since the tap.
    EXPECT_TRUE(hand.played.empty());
    host.RunFor(0.3);
    EXPECT_EQ(hand.played.size(), 1u);
}

TEST_F(IdleHintDriverTest, InputThatKeepsComingKeepsTheHintAway) {
    struct Case {
        const char* what;
        void (*press)(engine::Input&);
    };
    const Case cases[] = {
        {"key", [](engine::Input& in) { in.PushKeyDown(32); }},
        {"tap", [](engine::Input& in) {
             // Press and release are pushed without a frame between them, unlike in the fixture's
             // Tap, so the driver has to notice a touch that begins and ends within one frame.
             in.PushPointerDown(0, {5.0f, 5.0f});
             in.PushPointerUp(0, {5.0f, 5.0f});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        hand.played.clear();
        // The clock and the driver run on from case to case, so the 20 s are measured from here.
        const double start = Now();
        // A press every 3 s for 20 s: never a quiet window.
        while (Now() - start < 20.0) {
            c.press(input);
            host.RunFor(3.0);
        }
        EXPECT_TRUE(hand.played.empty());
        // Long enough wherever the last press fell: up to 6 s until its window runs out, then a
        // whole quiet window of 6 s.
        host.RunFor(13.0);
        ASSERT_FALSE(hand.played.empty()) << "a hint once the input stops";
    }

    // A finger held down counts in every frame.
    host.RunFor(2.0);  // let the last hint end
    hand.played.clear();
    input.PushPointerDown(0, {5.0f, 5.0f});
    host.RunFor(20.0);
    EXPECT_TRUE(hand.played.empty());
    input.PushPointerUp(0, {5.0f, 5.0f});
    // A hint comes no sooner than 6 s after the finger lifts and a second one 7 s after the first,
    // at 13 s or later, so only one fits into 12.2 s.
    host.RunFor(12.2);
    EXPECT_EQ(hand.played.size(), 1u) << "the window running when the finger lifted does not count";
}

TEST_F(IdleHintDriverTest, NoTargetNoHandAFixedMoveAndAHintCutShortKeepTheLoopGoing) {
    driver->target = nullptr;
    // Covers two cooldowns, at about 6 and 12 s; without a target neither of them leads to a
    // demonstration.
    host.RunFor(13.0);
    EXPECT_TRUE(hand.played.empty());

    driver->target = &target;
    driver->follow = false;
    hand.failNext = true;
    // The clock goes from 13 to 19 s and the third cooldown ends at about 18 s, so one
    // demonstration falls into this run.
    host.RunFor(6.0);
    ASSERT_EQ(hand.played.size(), 1u) << "this one ends at once, cut short";
    const HelpHandStep& move = hand.played[0].sequence.Steps()[1];
    EXPECT_EQ(move.kind, HelpHandStep::Kind::Move);
    // The step's `offset` holds the target's position itself; the hint's own z offset of 1, which
    // is part of the start point, is not added here.
    EXPECT_EQ(move.offset, (engine::Vector3{4.0f, 1.0f, 0.0f})) << "where the target stood";
    // The failed demonstration took no time, so the next cooldown ends at about 24 s, within this
    // run to 25 s.
    host.RunFor(6.0);
    EXPECT_EQ(hand.played.size(), 2u) << "the next quiet time still gets its hint";
    EXPECT_TRUE(driver->IsRunning());
}

TEST_F(IdleHintDriverTest, NoHintAfterTheSceneUnloadsNorDuringARunningOne) {
    host.RunFor(6.1);
    ASSERT_EQ(hand.played.size(), 1u);
    // The first demonstration is already in its 1 s delay, so the new length applies to the
    // second, which begins at about 13 s.
    hand.duration = 100.0;  // still playing when the scene goes
    host.RunFor(7.0);
    ASSERT_EQ(hand.played.size(), 2u);
    auto unload = engine::SceneManager::Current().UnloadScene("Game");
    // The driver goes with its scene, so from here on only the recorder, a member of the fixture,
    // is looked at.
    host.RunFrames(3);
    host.RunFor(30.0);
    EXPECT_EQ(hand.played.size(), 2u);
}
