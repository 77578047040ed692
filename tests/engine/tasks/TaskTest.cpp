/*
 * Drives coroutine tasks with a TestHost that advances game time and frames by hand, so each wait
 * ends at a known moment. The small coroutines at the top report through pointers to the test's
 * locals, which must outlive any resumption that writes to them. The tests cover eager start,
 * failures and cancellation, delays on both clocks, combining tasks, completion sources and what
 * happens to pending waits when the host goes away. GetResult is where a finished task hands over
 * its value or rethrows its exception.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/tasks/CompletionSource.h"
#include "engine/tasks/Delay.h"
#include "engine/tasks/OperationCanceled.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/tasks/WhenAll.h"
#include "engine/testing/TestHost.h"

using namespace engine;

namespace {

// Never suspends, so the task it returns is already complete and the co_await in AwaitImmediate
// carries straight on.
Task<int> Immediate(std::vector<std::string>* trace) {
    trace->push_back("body");
    co_return 7;
}

Task<> AwaitImmediate(std::vector<std::string>* trace) {
    int v = co_await Immediate(trace);
    trace->push_back("after " + std::to_string(v));
}

Task<> DelayThen(double seconds, TimeKind kind, bool* done) {
    co_await Delay(seconds, kind);
    *done = true;
}

Task<> Fail(double afterSeconds, const char* message) {
    co_await Delay(afterSeconds);
    throw std::runtime_error(message);
}

// The counter tells how far the body got: 1 means it reached the wait, 2 that it went past it.
Task<> CancellableStep(CancellationToken token, int* steps) {
    ++*steps;
    co_await Delay(1.0, token);
    ++*steps;  // must never run once the token fired
}

}  // namespace

TEST(Task, StartsEagerlyAndFinishedAwaitContinuesInSameFrame) {
    TestHost host;
    std::vector<std::string> trace;
    auto t = AwaitImmediate(&trace);
    // No frame has run: the whole chain ran inside the call.
    EXPECT_EQ(trace, (std::vector<std::string>{"body", "after 7"}));
    EXPECT_TRUE(t.IsCompleted());
}

TEST(Task, ForgottenFailingTaskLogsOneErrorAndCanceledOneNone) {
    TestHost host;
    // Nobody holds this task, so its exception can surface only in the log. The cancelled one
    // below must add nothing there, which keeps the error count at exactly 1.
    Fail(0.1, "boom").Forget();
    {
        CancellationTokenSource cts;
        int steps = 0;
        CancellableStep(cts.Token(), &steps).Forget();
        cts.Cancel();
    }
    host.RunFor(0.5);
    EXPECT_EQ(host.Logs().Count(LogLevel::Error), 1u);
    EXPECT_TRUE(host.Logs().Contains("boom"));
}

TEST(Task, CancellationStopsTheCodeAfterTheAwait) {
    TestHost host;
    CancellationTokenSource cts;
    int steps = 0;
    auto t = CancellableStep(cts.Token(), &steps);
    host.RunFor(0.5);
    cts.Cancel();
    EXPECT_TRUE(t.IsCompleted());  // resumed at once by the cancellation
    host.RunFor(2.0);
    EXPECT_EQ(steps, 1);
    // The exception thrown at the co_await left the coroutine, so it is stored in the task and
    // comes out here.
    EXPECT_THROW(t.GetResult(), OperationCanceled);
}

TEST(Task, ScaledAndUnscaledDelaysUnderTimeScale) {
    struct Case {
        float scale;
        double runFor;
        bool scaledDone;
        bool unscaledDone;
    };
    // The waits are 1 s on each clock. At scale 0 the scaled clock stands still for all 5 s; at
    // scale 2, 0.55 real seconds are 1.1 scaled ones, so only the scaled wait ends; at scale 1,
    // 1.05 s ends both.
    for (auto c : {Case{0.0f, 5.0, false, true}, Case{2.0f, 0.55, true, false}, Case{1.0f, 1.05, true, true}}) {
        TestHost host;
        host.GetTime().timeScale = c.scale;
        bool scaled = false, unscaled = false;
        auto a = DelayThen(1.0, TimeKind::Scaled, &scaled);
        auto b = DelayThen(1.0, TimeKind::Unscaled, &unscaled);
        host.RunFor(c.runFor);
        EXPECT_EQ(scaled, c.scaledDone) << "scale " << c.scale;
        EXPECT_EQ(unscaled, c.unscaledDone) << "scale " << c.scale;
    }
}

TEST(Task, FrameWaitsCountFrames) {
    TestHost host;
    auto start = host.GetTime().frameCount;
    uint64_t resumedAt = 0;
    // The counter goes in as a parameter because parameters are copied into the coroutine frame,
    // while captures stay in the lambda object and the frame merely refers to them.
    auto body = [](uint64_t* at) -> Task<> {
        co_await DelayFrames(3);
        *at = Runtime::Current().GetTime().frameCount;
    };
    auto t = body(&resumedAt);
    host.RunFrames(5);
    EXPECT_EQ(resumedAt, start + 3);
}

TEST(Task, WaitUntilFinishesAtOnceOrWhenConditionHolds) {
    TestHost host;
    bool flag = true;
    auto now = WaitUntil([&] { return flag; });
    EXPECT_TRUE(now.IsCompleted());
    flag = false;
    // The condition is inverted, so this waits while flag is false. Setting flag does not resume
    // it by itself; the next frame checks the condition again.
    auto later = WaitWhile([&] { return !flag; });
    host.RunFrames(3);
    EXPECT_FALSE(later.IsCompleted());
    flag = true;
    host.RunFrames(1);
    EXPECT_TRUE(later.IsCompleted());
}

TEST(Task, WhenAllWaitsForEveryMemberThenRethrows) {
    TestHost host;
    bool slowDone = false;
    std::vector<Task<>> tasks;
    tasks.push_back(Fail(0.1, "first failure"));
    tasks.push_back(DelayThen(1.0, TimeKind::Scaled, &slowDone));
    auto all = WhenAll(std::move(tasks));
    // One member failed at 0.1 s, but the other needs 1 s, so the combined task is still pending
    // here and holds the failure back until 1.5 s have run.
    host.RunFor(0.5);
    EXPECT_FALSE(all.IsCompleted());
    host.RunFor(1.0);
    ASSERT_TRUE(all.IsCompleted());
    EXPECT_TRUE(slowDone);
    EXPECT_THROW(all.GetResult(), std::runtime_error);
}

TEST(Task, WhenAnyReportsFirstWinnerOrItsFailure) {
    TestHost host;
    bool a = false, b = false;
    auto any = WhenAny(DelayThen(1.0, TimeKind::Scaled, &a), DelayThen(0.2, TimeKind::Scaled, &b));
    host.RunFor(0.5);
    ASSERT_TRUE(any.IsCompleted());
    // The result is the zero-based position of the winner: the 0.2 s delay was passed second,
    // hence 1.
    EXPECT_EQ(any.GetResult(), 1u);
    host.RunFor(1.0);
    EXPECT_TRUE(a);  // the loser ran on

    // The failure at 0.1 s comes first and so counts as the win; its exception takes the place of
    // an index.
    auto failing = WhenAny(Fail(0.1, "lost"), DelayThen(1.0, TimeKind::Scaled, &a));
    host.RunFor(0.5);
    ASSERT_TRUE(failing.IsCompleted());
    EXPECT_THROW(failing.GetResult(), std::runtime_error);
}

TEST(Cancellation, RegisterOnCancelledTokenRunsAtOnceAndLinkedSourcesFollowParents) {
    TestHost host;
    CancellationTokenSource parent;
    auto linked = CancellationTokenSource::CreateLinked({parent.Token()});
    int calls = 0;
    auto reg = linked.Token().Register([&] { ++calls; });
    parent.Cancel();
    EXPECT_TRUE(linked.IsCancellationRequested());
    EXPECT_EQ(calls, 1);
    // The token has already fired, so the callback runs inside Register and calls is 2 before the
    // next line.
    auto late = parent.Token().Register([&] { ++calls; });
    EXPECT_EQ(calls, 2);
    parent.Cancel();  // once only
    EXPECT_EQ(calls, 2);
}

TEST(Cancellation, DisposedRegistrationNeverRunsEvenMidCancel) {
    CancellationTokenSource cts;
    int calls = 0;
    CancellationRegistration second;
    // Callbacks run in order of registration here, so the first one disposes the second while
    // Cancel is still working through them. Had the second run as well, calls would be 101.
    auto first = cts.Token().Register([&] {
        ++calls;
        second.Dispose();
    });
    second = cts.Token().Register([&] { calls += 100; });
    cts.Cancel();
    EXPECT_EQ(calls, 1);
}

TEST(Cancellation, CancelAfterFollowsGameTime) {
    TestHost host;
    CancellationTokenSource cts;
    cts.CancelAfter(0.5);
    // 0.4 s is short of the 0.5 s limit; the further 0.2 s makes 0.6 s and passes it.
    host.RunFor(0.4);
    EXPECT_FALSE(cts.IsCancellationRequested());
    host.RunFor(0.2);
    EXPECT_TRUE(cts.IsCancellationRequested());
}

TEST(CompletionSource, ResumesEveryAwaiterAndCancelsWhenDestroyedUnfinished) {
    TestHost host;
    auto source = std::make_unique<CompletionSource<int>>();
    auto a = source->GetTask();
    auto b = source->GetTask();
    source->TrySetResult(5);
    // The first result stands: a second attempt returns false and both tasks still read 5.
    EXPECT_FALSE(source->TrySetResult(6));
    EXPECT_EQ(a.GetResult(), 5);
    EXPECT_EQ(b.GetResult(), 5);

    auto orphan = std::make_unique<CompletionSource<>>();
    auto waiting = orphan->GetTask();
    // With the source gone no result can ever arrive, so its waiters are completed as cancelled
    // instead of hanging.
    orphan.reset();
    ASSERT_TRUE(waiting.IsCompleted());
    EXPECT_THROW(waiting.GetResult(), OperationCanceled);
}

TEST(CompletionSource, AwaiterTokenEndsOnlyThatWait) {
    TestHost host;
    CompletionSource<> source;
    CancellationTokenSource cts;
    // The token belongs to this one wait. Cancelling it leaves the source unfinished, so the other
    // task can still receive a result.
    auto cancelled = source.GetTask(cts.Token());
    auto other = source.GetTask();
    cts.Cancel();
    EXPECT_THROW(cancelled.GetResult(), OperationCanceled);
    EXPECT_FALSE(other.IsCompleted());
    source.TrySetResult();
    EXPECT_NO_THROW(other.GetResult());
}

TEST(TaskScheduler, PendingWaitsUnwindAtShutdown) {
    int reached = 0;
    {
        TestHost host;
        // The lambda is destroyed before the host, yet the host's shutdown resumes its coroutine.
        // That works because it captures nothing and its pointer lives in the coroutine frame.
        auto never = [](int* r) -> Task<> {
            try {
                co_await WaitUntil([] { return false; });
            } catch (const OperationCanceled&) {
                ++*r;
            }
        };
        never(&reached).Forget();
        host.RunFrames(2);
    }
    EXPECT_EQ(reached, 1);  // and LeakSanitizer sees no leaked frame
}
