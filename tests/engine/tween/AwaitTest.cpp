/*
 * Awaits tweens from a coroutine and checks when the wait ends and whether it ends normally or
 * with OperationCanceled. Completing or killing a tween lets the awaiter go on, while a fired
 * token, a destroyed target or an engine shutdown makes the await throw. AwaitTween leaves -1 in
 * its output when the await throws, which is how the tests tell the two endings apart. Frames are
 * 1/60 s long, so a 0.5 s tween takes 30 of them.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/OperationCanceled.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "tests/engine/tween/TweenFixture.h"

using namespace engine;
using tweentest::TweenFixture;

namespace {

// Records the frame it resumed on; -1 while it waits.
Task<> AwaitTween(Tween tween, CancellationToken token, int64_t* resumedFrame) {
    // A cancelled await throws here, so the write below is skipped and the frame stays at -1.
    co_await tween.Await(token);
    *resumedFrame = static_cast<int64_t>(Runtime::Current().GetTime().frameCount);
}

}  // namespace

TEST_F(TweenFixture, AwaiterResumesInTheFrameTheTweenCompletes) {
    int64_t resumed = -1;
    int64_t completedFrame = -1;
    Tween t = TweenValue(1.0f, 0.5f).OnComplete(
        [&] { completedFrame = static_cast<int64_t>(host.GetTime().frameCount); });
    Task<> task = AwaitTween(t, {}, &resumed);
    // One frame short of the 30 that 0.5 s takes; the next one completes the tween and must resume
    // the awaiter within that same frame.
    host.RunFrames(29);
    EXPECT_FALSE(task.IsCompleted());
    host.RunFrames(1);
    ASSERT_TRUE(task.IsCompleted());
    task.GetResult();
    EXPECT_EQ(resumed, completedFrame);
}

TEST_F(TweenFixture, KilledTweenResumesItsAwaiterPausedOneDoesNot) {
    int64_t resumed = -1;
    Tween t = TweenValue(1.0f, 0.5f);
    Task<> task = AwaitTween(t, {}, &resumed);
    host.RunFrames(5);
    // The tween plays for 5 frames before the pause and 5 after it, 10 of its 30, so it is the
    // kill that ends the wait, with the value still below 1.
    t.Pause();
    host.RunFrames(100);
    EXPECT_FALSE(task.IsCompleted());
    t.Play();
    host.RunFrames(5);
    EXPECT_FALSE(task.IsCompleted());
    t.Kill();
    ASSERT_TRUE(task.IsCompleted());  // at once, not on a later frame
    EXPECT_NO_THROW(task.GetResult());
    EXPECT_LT(value, 1.0f);
}

TEST_F(TweenFixture, CancellingTheTokenKillsTheTweenWhereItStands) {
    CancellationTokenSource cts;
    int64_t resumed = -1;
    int completed = 0, killed = 0;
    Tween t = TweenValue(1.0f, 0.5f).OnComplete([&] { ++completed; }).OnKill([&] { ++killed; });
    Task<> task = AwaitTween(t, cts.Token(), &resumed);
    host.RunFrames(10);
    const float atCancel = value;
    // Everything happens inside this call: the tween is killed, OnKill runs, OnComplete does not,
    // and the awaiter gets its exception.
    cts.Cancel();
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_THROW(task.GetResult(), OperationCanceled);
    EXPECT_EQ(resumed, -1);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(killed, 1);
    host.RunFrames(30);
    EXPECT_FLOAT_EQ(value, atCancel);

    // A token cancelled already kills at once.
    Tween u = TweenValue(1.0f, 0.5f);
    Task<> early = u.Await(cts.Token());
    EXPECT_FALSE(u.IsActive());
    EXPECT_THROW(early.GetResult(), OperationCanceled);
}

TEST_F(TweenFixture, AwaitingANestedTweenWaitsForItsSequenceAndAStaleOneReturnsAtOnce) {
    int64_t resumed = -1;
    Tween inner = LocalMoveXTo(transform, 1.0f, 0.25f);
    Sequence seq = Sequence::Create();
    // The move lasts 15 frames and the interval stretches the sequence to 30. At frame 20 the move
    // itself is over, but its awaiter is held until the whole sequence ends.
    seq.Append(inner).AppendInterval(0.25f);
    Task<> task = AwaitTween(inner, {}, &resumed);
    host.RunFrames(20);
    EXPECT_FALSE(task.IsCompleted());
    host.RunFrames(10);
    EXPECT_TRUE(task.IsCompleted());

    // The sequence has finished and taken its nested tween with it, so the old handle gives a task
    // that is complete and holds no error.
    Task<> stale = inner.Await();
    EXPECT_TRUE(stale.IsCompleted());
    EXPECT_NO_THROW(stale.GetResult());
}

TEST_F(TweenFixture, LosingTheTargetEndsTheAwaitAsCancelled) {
    GameObject& victim = scene.CreateObject("victim");
    int64_t resumed = -1;
    Task<> task = AwaitTween(MoveTo(victim.GetTransform(), {3, 0, 0}, 1.0f), {}, &resumed);
    host.RunFrames(2);
    victim.Destroy();
    // The tween needs a frame to find its target gone. Unlike Kill, this ending reaches the
    // awaiter as a cancellation.
    host.RunFrames(2);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_THROW(task.GetResult(), OperationCanceled);
    EXPECT_EQ(resumed, -1);
}

TEST(TweenShutdown, PendingAwaitersEndCancelledWhenTheEngineStops) {
    int64_t resumed = -1;
    // Declared outside the block so that it outlives the host, whose destruction is what completes
    // it.
    Task<> task;
    {
        TestHost host;
        float v = 0.0f;
        Tween t = Tween::To([&] { return v; }, [&](float x) { v = x; }, 1.0f, 10.0f);
        task = AwaitTween(t, {}, &resumed);
        host.RunFrames(3);
    }
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_THROW(task.GetResult(), OperationCanceled);
}
