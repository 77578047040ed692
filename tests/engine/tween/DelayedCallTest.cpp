/*
 * Checks one-shot delayed calls and an endlessly looping sequence, the two ways shown here of
 * running code on a timer. Both hand back tween handles, so killing, completing and linking to an
 * object work on them as on other tweens. At 60 frames a second, a 0.5 s delay is due on frame 30.
 */
#include <gtest/gtest.h>

#include "engine/tween/DelayedCall.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "tests/engine/tween/TweenFixture.h"

using namespace engine;
using tweentest::TweenFixture;

TEST_F(TweenFixture, DelayedCallRunsOnRealTimeEvenWhenTheGameIsFrozen) {
    struct Case {
        TimeKind kind;
        bool calledWhileFrozen;
    };
    for (const Case& c : {Case{TimeKind::Unscaled, true}, Case{TimeKind::Scaled, false}}) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        host.GetTime().timeScale = 0.0f;
        int calls = 0;
        Tween call = DelayedCall(0.5f, [&] { ++calls; }, c.kind);
        // Frame 29 is one short of the delay, and two more pass it. With time frozen only the
        // unscaled call comes due.
        host.RunFrames(29);
        EXPECT_EQ(calls, 0) << "not before its delay";
        host.RunFrames(2);
        EXPECT_EQ(calls, c.calledWhileFrozen ? 1 : 0);
        host.GetTime().timeScale = 1.0f;
        // The scaled call gets its 30 moving frames here; for the unscaled one, the same stretch
        // shows that it does not fire again.
        host.RunFrames(31);
        EXPECT_EQ(calls, 1) << "exactly once";
        EXPECT_FALSE(call.IsActive());
    }

    int calls = 0;
    Tween killed = DelayedCall(0.1f, [&] { ++calls; });
    killed.Kill();
    // Adds 10 rather than 1, so the total shows which call ran.
    Tween completed = DelayedCall(10.0f, [&] { calls += 10; });
    completed.Complete();
    EXPECT_EQ(calls, 10) << "completing calls at once";
    host.RunFrames(30);
    EXPECT_EQ(calls, 10) << "a killed call never runs";

    // Tied to an object, it goes with it.
    Tween linked = DelayedCall(0.1f, [&] { ++calls; });
    linked.SetLink(object);
    object.Destroy();
    host.RunFrames(30);
    EXPECT_EQ(calls, 10);
}

TEST_F(TweenFixture, EndlessRestartLoopPassesOnceALoopUntilKilledWhereItStands) {
    int passes = 0;
    Sequence seq = Sequence::Create();
    // The callback sits at the start of the loop, so it counts passes begun: 165 frames are five
    // loops of 30 plus 15, giving 6 passes and x at 15/30 = 0.5.
    seq.AppendCallback([&] { ++passes; }).Append(LocalMoveXTo(transform, 1.0f, 0.5f).SetEase(Ease::Linear));
    seq.SetLoops(-1, LoopType::Restart);
    host.RunFrames(30 * 5 + 15);  // two and a half seconds: five loops done, the sixth half way
    EXPECT_EQ(passes, 6);
    EXPECT_TRUE(seq.IsActive());
    EXPECT_NEAR(transform.LocalPosition().x, 0.5f, 1e-3f);

    bool completed = false;
    seq.OnComplete([&] { completed = true; });
    seq.Kill(false);
    host.RunFrames(10);
    EXPECT_NEAR(transform.LocalPosition().x, 0.5f, 1e-3f) << "killed where it stood";
    EXPECT_FALSE(completed);
    EXPECT_EQ(passes, 6);
}
