#include <stdexcept>
#include <string>
#include <vector>

#include "HelpHandFixture.h"
#include "engine/tasks/CompletionSource.h"
#include "engine/tasks/OperationCanceled.h"
#include "engine/tween/Ease.h"

namespace app::testing {
namespace {

using engine::Vector3;

struct Mark {
    std::string name;
    double time;
};

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

using HelpHandSequenceTest = HelpHandFixture;

// One demonstration end to end: the fade in, a straight move at even speed that keeps the hand's z, a press
// that overlaps the following wait, the fade out from opaque, callbacks in order, and the hand freed at
// the end.
TEST_F(HelpHandSequenceTest, PlaysTheStepsOnGameTime) {
    auto& anchor = Object("Anchor", {1, 2, 0});
    std::vector<Mark> marks;
    auto mark = [&marks](std::string name) {
        return [&marks, name] {
            marks.push_back({name, Now()});
            return engine::CompletedTask();
        };
    };
    auto& b = service.Create(anchor, {0, 0, -1});
    HelpHand& hand = *b.Hand();
    EXPECT_TRUE(hand.Active());
    EXPECT_TRUE(hand.GetGameObject().ActiveSelf());
    EXPECT_EQ(hand.Alpha(), 0.0f);
    ExpectNear(hand.GetTransform().Position(), {1, 2, -1});

    auto task = b.Show()
                    .AddCallBack(mark("shown"))
                    .Move(Vector3{4, 6, 5}, 0.5f)
                    .AddCallBack(mark("moved"))
                    .Click()
                    .AddCallBack(mark("clicked"))
                    .Wait(0.5f)
                    .AddCallBack(mark("waited"))
                    .Hide()
                    .PlaySequence({});

    host.RunFor(0.2);
    EXPECT_NEAR(hand.Alpha(), engine::EaseEvaluate(engine::DefaultEase, 0.5f), 0.02f);
    ASSERT_TRUE(host.RunUntil([&] { return marks.size() == 1; }, 1.0));
    EXPECT_NEAR(marks[0].time, 0.4, 0.02);
    EXPECT_FLOAT_EQ(hand.Alpha(), 1.0f);

    double moveStart = marks[0].time;
    host.RunFor(0.25);
    // Half way in half the time, and z stays the hand's own.
    Vector3 p = hand.GetTransform().Position();
    EXPECT_NEAR(p.x, 2.5f, 0.15f);
    EXPECT_NEAR(p.y, 4.0f, 0.2f);
    EXPECT_FLOAT_EQ(p.z, -1.0f);
    ASSERT_TRUE(host.RunUntil([&] { return marks.size() == 3; }, 1.0));
    EXPECT_NEAR(marks[1].time - moveStart, 0.5, 0.02);
    EXPECT_EQ(marks[2].time, marks[1].time) << "the press does not hold up the next step";
    ExpectNear(hand.GetTransform().Position(), {4, 6, -1});

    host.RunFor(0.3);
    EXPECT_NEAR(hand.GetTransform().LocalScale().x, 1.2f, 0.01f);
    ASSERT_TRUE(host.RunUntil([&] { return marks.size() == 4; }, 1.0));
    EXPECT_NEAR(marks[3].time - marks[2].time, 0.5, 0.02) << "the wait starts with the press";

    host.RunFor(0.2);
    EXPECT_NEAR(hand.GetTransform().LocalScale().x, 1.0f, 1e-4f);
    // A tween made in the continuations phase already moves in that frame.
    float faded = static_cast<float>((Now() - marks[3].time + engine::TestHost::FrameStep) / 0.4);
    EXPECT_NEAR(hand.Alpha(), 1.0f - engine::EaseEvaluate(engine::DefaultEase, faded), 0.01f);
    ASSERT_TRUE(host.RunUntil([&] { return task.IsCompleted(); }, 1.0));
    EXPECT_NEAR(Now() - marks[3].time, 0.4, 0.02);
    task.GetResult();
    EXPECT_FALSE(hand.Active());
    EXPECT_FALSE(hand.GetGameObject().ActiveSelf());
    std::vector<std::string> names;
    for (auto& m : marks) names.push_back(m.name);
    EXPECT_EQ(names, (std::vector<std::string>{"shown", "moved", "clicked", "waited"}));
}

TEST_F(HelpHandSequenceTest, HideFadesOutFromOpaqueWhateverTheAlpha) {
    auto& anchor = Object("Anchor", {});
    auto& b = service.Create(anchor);
    HelpHand& hand = *b.Hand();
    ASSERT_EQ(hand.Alpha(), 0.0f);
    auto task = b.Hide().PlaySequence({});
    host.RunFrames(1);
    EXPECT_NEAR(hand.Alpha(), 1.0f - engine::EaseEvaluate(engine::DefaultEase, 1.0f / 24), 1e-3f);
    host.RunFor(0.4);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_FALSE(hand.GetGameObject().ActiveSelf());
}

struct ShowCase {
    float duration;
    double after;
    float minAlpha;
    float maxAlpha;
};

class ShowDurationTest : public HelpHandFixture, public ::testing::WithParamInterface<ShowCase> {};

TEST_P(ShowDurationTest, FadesInOverItsDuration) {
    auto& anchor = Object("Anchor", {});
    auto& b = service.Create(anchor);
    HelpHand& hand = *b.Hand();
    auto task = (GetParam().duration > 0 ? b.Show(GetParam().duration) : b.Show()).Wait(1).PlaySequence({});
    host.RunFor(GetParam().after);
    EXPECT_GE(hand.Alpha(), GetParam().minAlpha);
    EXPECT_LE(hand.Alpha(), GetParam().maxAlpha);
}

INSTANTIATE_TEST_SUITE_P(Durations, ShowDurationTest,
                         ::testing::Values(ShowCase{0.01f, 1.0 / 60, 1.0f, 1.0f},  // visible at once
                                           ShowCase{0.0f, 0.1, 0.3f, 0.5f},        // the default 0.4 s
                                           ShowCase{0.0f, 0.4, 1.0f, 1.0f}));

// Move goes where the target was when the step was written; MoveTo lands on the target as it moves, at
// the hand's own starting z.
TEST_F(HelpHandSequenceTest, MoveTakesTheTargetAsBuiltWhileMoveToFollowsIt) {
    auto& anchor = Object("Anchor", {0, 0, 0});
    auto& target = Object("Carrot", {2, 0, 0});
    auto& b1 = service.Create(anchor, {0, 0, -1});
    HelpHand& fixed = *b1.Hand();
    auto moveTask = b1.Move(target, 0.5f).PlaySequence({});
    auto& b2 = service.Create(anchor, {0, 0, -1});
    HelpHand& following = *b2.Hand();
    auto followTask = b2.MoveTo(target, 0.5f).Wait(0.1f).PlaySequence({});

    for (int i = 0; i < 20; ++i) {
        target.SetPosition(target.Position() + Vector3{0.1f, 0.2f, 0});
        host.RunFrames(1);
    }
    ASSERT_TRUE(host.RunUntil([&] { return moveTask.IsCompleted(); }, 1.0));
    ExpectNear(fixed.GetTransform().Position(), {2, 0, -1});
    ExpectNear(following.GetTransform().Position(), {4, 4, -1});
    ASSERT_FALSE(followTask.IsCompleted());
    // Once the step is over the hand no longer follows.
    target.SetPosition({-3, 1, 0});
    host.RunFrames(1);
    ExpectNear(following.GetTransform().Position(), {4, 4, -1});
}

// A cancel mid-move hides and frees the hand at once, stops the move where it is, runs nothing after it,
// and the await ends as cancelled.
TEST_F(HelpHandSequenceTest, CancelMidMoveHidesAndFreesAtOnce) {
    auto& anchor = Object("Anchor", {0, 0, 0});
    engine::CancellationTokenSource cts;
    bool after = false;
    auto& b = service.Create(anchor);
    HelpHand& hand = *b.Hand();
    auto task = b.Show(0.01f)
                    .Move(Vector3{10, 0, 0}, 1.0f)
                    .AddCallBack([&after] {
                        after = true;
                        return engine::CompletedTask();
                    })
                    .Wait(1)
                    .PlaySequence(cts.Token());
    host.RunFor(0.5);
    float x = hand.GetTransform().Position().x;
    ASSERT_GT(x, 3.0f);
    ASSERT_LT(x, 7.0f);

    cts.Cancel();
    EXPECT_FALSE(hand.Active());
    EXPECT_FALSE(hand.GetGameObject().ActiveSelf());
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_THROW(task.GetResult(), engine::OperationCanceled);
    EXPECT_EQ(TweensOn(hand), 0);
    host.RunFor(1.0);
    EXPECT_FLOAT_EQ(hand.GetTransform().Position().x, x);
    EXPECT_FALSE(after);
}

// A callback does not get the token, so it may outlast a cancel; nothing after it runs then.
TEST_F(HelpHandSequenceTest, CancelDuringACallbackRunsNoLaterStep) {
    auto& anchor = Object("Anchor", {0, 0, 0});
    engine::CancellationTokenSource cts;
    engine::CompletionSource<> callback;
    auto& b = service.Create(anchor);
    HelpHand& hand = *b.Hand();
    auto task = b.AddCallBack([&callback] { return callback.GetTask(); })
                    .Teleport({5, 5, 0})
                    .Show(0.01f)
                    .PlaySequence(cts.Token());
    cts.Cancel();
    EXPECT_FALSE(hand.GetGameObject().ActiveSelf());
    EXPECT_FALSE(task.IsCompleted());
    callback.TrySetResult();
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_THROW(task.GetResult(), engine::OperationCanceled);
    EXPECT_FALSE(hand.GetGameObject().ActiveSelf());
    EXPECT_EQ(hand.GetTransform().Position(), (Vector3{0, 0, 0}));
}

// A callback that outlives its cancel ends while the freed hand already plays a new demonstration: the old
// sequence leaves that hand alone, so it does not go dark in the middle of the new one.
TEST_F(HelpHandSequenceTest, ACallbackEndingAfterItsCancelLeavesTheReusedHandAlone) {
    auto& anchor = Object("Anchor", {0, 0, 0});
    engine::CancellationTokenSource cts;
    engine::CompletionSource<> callback;
    auto& b1 = service.Create(anchor);
    HelpHand& hand = *b1.Hand();
    auto first = b1.Show(0.01f).AddCallBack([&callback] { return callback.GetTask(); }).PlaySequence(cts.Token());
    host.RunFor(0.1);
    cts.Cancel();

    auto& b2 = service.Create(anchor, {2, 0, 0});
    ASSERT_EQ(b2.Hand(), &hand);
    auto second = b2.Show(0.01f).Wait(1.0f).PlaySequence({});
    host.RunFor(0.2);
    ASSERT_TRUE(hand.Active());
    callback.TrySetResult();
    ASSERT_TRUE(first.IsCompleted());
    EXPECT_THROW(first.GetResult(), engine::OperationCanceled);
    EXPECT_TRUE(hand.Active()) << "the new demonstration keeps its hand";
    EXPECT_TRUE(hand.GetGameObject().ActiveSelf());
    host.RunFor(0.5);
    EXPECT_TRUE(hand.Active());
    ASSERT_TRUE(host.RunUntil([&] { return second.IsCompleted(); }, 2.0));
    second.GetResult();
    EXPECT_FALSE(hand.Active());
}

// The mended fault: a cancel while attached used to leave the freed hand under the target, so it would
// die with the target's scene; now the hand is back at the persistent root, with no tween left on it.
TEST_F(HelpHandSequenceTest, CancelDuringAttachToRestoresTheParentAndKillsTheTweens) {
    auto& anchor = Object("Anchor", {0, 0, 0});
    auto& target = Object("Shape", {3, 1, 0});
    engine::CancellationTokenSource cts;
    auto& b = service.Create(anchor);
    HelpHand& hand = *b.Hand();
    auto task = b.Show(0.01f).Click().AttachTo(target, [] { return false; }, {0, 0, -2}).PlaySequence(cts.Token());
    host.RunFor(0.1);
    ASSERT_EQ(hand.GetTransform().Parent(), &target);
    ExpectNear(hand.GetTransform().Position(), {3, 1, -2});
    ASSERT_FALSE(InPersistentScene(hand));
    float pressed = hand.GetTransform().LocalScale().x;
    ASSERT_GT(pressed, 1.0f);

    cts.Cancel();
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_THROW(task.GetResult(), engine::OperationCanceled);
    EXPECT_EQ(hand.GetTransform().Parent(), nullptr);
    EXPECT_TRUE(InPersistentScene(hand));
    EXPECT_FALSE(hand.Active());
    EXPECT_EQ(TweensOn(hand), 0);
    EXPECT_FLOAT_EQ(hand.GetTransform().LocalScale().x, 1.0f);

    auto unload = engine::SceneManager::Current().UnloadScene("Game");
    host.RunFrames(2);
    ASSERT_TRUE(unload.IsCompleted());
    ASSERT_EQ(service.Pool().size(), 1u);
    EXPECT_EQ(service.Pool()[0], &hand);
}

TEST_F(HelpHandSequenceTest, AttachToCarriesTheHandUntilTheConditionHolds) {
    auto& anchor = Object("Anchor", {0, 0, 0});
    auto& target = Object("Shape", {3, 1, 0});
    bool detach = false;
    bool continued = false;
    auto& b = service.Create(anchor);
    HelpHand& hand = *b.Hand();
    auto task = b.AttachTo(target, [&detach] { return detach; }, {0, 0, -2})
                    .AddCallBack([&continued] {
                        continued = true;
                        return engine::CompletedTask();
                    })
                    .Wait(1)
                    .PlaySequence({});
    target.SetPosition({5, 5, 0});
    host.RunFrames(3);
    ExpectNear(hand.GetTransform().Position(), {5, 5, -2});
    EXPECT_FALSE(continued);

    detach = true;
    host.RunFrames(1);
    EXPECT_TRUE(continued);
    EXPECT_EQ(hand.GetTransform().Parent(), nullptr);
    EXPECT_TRUE(InPersistentScene(hand));
    ExpectNear(hand.GetTransform().Position(), {5, 5, -2});
    EXPECT_TRUE(hand.Active());
}

// A hand left under a scene object goes with its scene: it leaves the pool and its sequence just stops.
TEST_F(HelpHandSequenceTest, AHandDestroyedWithItsSceneLeavesThePoolAndEndsItsSequence) {
    auto& anchor = Object("Anchor", {0, 0, 0});
    auto& target = Object("Shape", {3, 1, 0});
    auto& b = service.Create(anchor);
    engine::Ref<HelpHand> hand = b.Hand();
    auto task = b.AttachTo(target, [] { return false; }, {}).PlaySequence({});
    host.RunFrames(2);
    auto unload = engine::SceneManager::Current().UnloadScene("Game");
    host.RunFrames(2);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_NO_THROW(task.GetResult());
    EXPECT_FALSE(hand);
    EXPECT_TRUE(service.Pool().empty());

    engine::GameObject& other = engine::SceneManager::Current().PersistentScene().CreateObject("Anchor2");
    EXPECT_NE(service.Create(other.GetTransform()).Hand(), nullptr);
    EXPECT_EQ(service.Pool().size(), 1u);
}

TEST_F(HelpHandSequenceTest, AFailingStepEndsTheSequenceWithItsErrorAndFreesTheHand) {
    auto& anchor = Object("Anchor", {0, 0, 0});
    auto& b = service.Create(anchor);
    HelpHand& hand = *b.Hand();
    auto task = b.Show(0.01f)
                    .WaitWhile([]() -> bool { throw std::runtime_error("no card"); })
                    .PlaySequence({});
    host.RunFrames(2);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_THROW(task.GetResult(), std::runtime_error);
    EXPECT_FALSE(hand.Active());
}

// A hand is reused straight after its sequence: nothing of the last demonstration (a press still swelling,
// a move cut short) may go on acting on the next.
TEST_F(HelpHandSequenceTest, ASecondSequenceOnTheSameHandStartsClean) {
    auto& anchor = Object("Anchor", {0, 0, 0});
    engine::CancellationTokenSource cts;
    auto& b1 = service.Create(anchor);
    HelpHand& hand = *b1.Hand();
    auto first = b1.Show(0.01f).Move(Vector3{10, 0, 0}, 1.0f).PlaySequence(cts.Token());
    host.RunFor(0.3);
    cts.Cancel();

    auto& b2 = service.Create(anchor, {1, 1, 0});
    ASSERT_EQ(b2.Hand(), &hand);
    auto second = b2.Click().PlaySequence({});
    EXPECT_TRUE(second.IsCompleted()) << "ends with the press still running";
    host.RunFor(0.1);
    EXPECT_FLOAT_EQ(hand.GetTransform().LocalScale().x, 1.0f);

    auto& b3 = service.Create(anchor, {1, 1, 0});
    ASSERT_EQ(b3.Hand(), &hand);
    auto third = b3.Show(0.01f).Click().Wait(0.3f).PlaySequence({});
    host.RunFor(0.2);
    ExpectNear(hand.GetTransform().Position(), {1, 1, 0});
    float scale = hand.GetTransform().LocalScale().x;
    EXPECT_GT(scale, 1.0f);
    EXPECT_LE(scale, 1.2f);
    ASSERT_TRUE(host.RunUntil([&] { return third.IsCompleted(); }, 1.0));
    third.GetResult();
}

}  // namespace
}  // namespace app::testing
