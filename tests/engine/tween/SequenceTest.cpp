/*
 * Plays sequences frame by frame at 60 frames a second and compares positions, callback counts and
 * callback frames with values worked out by hand. A sequence is built first, by appending, joining
 * or inserting tweens and callbacks, and then runs as one timeline that owns its nested tweens.
 * The tests go through looping, easing and delay, then ownership and building errors, and end with
 * sequences that are killed or replaced from inside their own callbacks. The transform, the
 * written value and the count of writes come from the shared fixture.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "tests/engine/tween/TweenFixture.h"

using namespace engine;
using tweentest::TweenFixture;

namespace {

// The defaulted comparison lets whole event lists be checked at once, order included.
struct Mark {
    int frame;
    std::string name;
    bool operator==(const Mark&) const = default;
};

}  // namespace

// x: A 0 -> 1 over [0, 0.5], then C 1 -> 3 over [0.5, 1]; y: B 0 -> 2 over [0, 0.25] (joined with A);
// z: D 0 -> 1 over [0.25, 0.5] (inserted); callbacks c1 at 0.5 and c2 at 0.75; two Yoyo loops of 1 s.
TEST_F(TweenFixture, SequenceWithAppendJoinInsertCallbacksAndYoyoSampledFrameByFrame) {
    float z = 0.0f;
    std::vector<Mark> events;
    // The callbacks hold this variable by reference and the loop below counts with it, so each
    // event is stamped with the frame being run.
    int frame = 0;
    Sequence seq = Sequence::Create();
    // Both x moves are created while x is 0, yet the second is expected to run from 1 to 3: a
    // tween takes its start value when it first moves, not when it is made.
    seq.Append(LocalMoveXTo(transform, 1.0f, 0.5f).SetEase(Ease::Linear))
        .Join(LocalMoveYTo(transform, 2.0f, 0.25f).SetEase(Ease::Linear))
        .AppendCallback([&] { events.push_back({frame, "c1"}); })
        .Append(LocalMoveXTo(transform, 3.0f, 0.5f).SetEase(Ease::Linear))
        .Insert(0.25f, Tween::To([&] { return z; }, [&](float v) { z = v; }, 1.0f, 0.25f).SetEase(Ease::Linear))
        .InsertCallback(0.75f, [&] { events.push_back({frame, "c2"}); });
    seq.SetLoops(2, LoopType::Yoyo).OnComplete([&] { events.push_back({frame, "done"}); });
    ASSERT_FLOAT_EQ(seq.Duration(), 1.0f);

    // The two loops end at frame 120; the last five frames show that nothing moves afterwards.
    for (frame = 1; frame <= 125; ++frame) {
        host.RunFrames(1);
        const double elapsed = std::min(TimeAt(frame), 2.0);
        // At frame 75, for example, 1.25 s have passed and the playhead is back at 0.75.
        const double t = elapsed <= 1.0 ? elapsed : 2.0 - elapsed;  // the playhead, backwards on loop two
        const double x = t <= 0.5 ? 2.0 * t : 1.0 + 4.0 * (t - 0.5);
        const double y = 2.0 * std::min(t / 0.25, 1.0);
        const double zz = std::clamp((t - 0.25) / 0.25, 0.0, 1.0);
        const Vector3 p = transform.LocalPosition();
        ASSERT_NEAR(p.x, x, 1e-4) << "frame " << frame;
        ASSERT_NEAR(p.y, y, 1e-4) << "frame " << frame;
        ASSERT_NEAR(z, zz, 1e-4) << "frame " << frame;
    }
    // Loop two runs backwards and meets the callbacks in reverse: c2 at 2 - 0.75 = 1.25 s, frame
    // 75, then c1 at 1.5 s, frame 90. OnComplete runs once, after both loops.
    EXPECT_EQ(events, (std::vector<Mark>{{30, "c1"}, {45, "c2"}, {75, "c2"}, {90, "c1"}, {120, "done"}}));
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenFixture, RestartLoopsRewindAndRunCallbacksEveryPass) {
    int starts = 0, ends = 0;
    Sequence seq = Sequence::Create();
    seq.AppendCallback([&] { ++starts; })
        .Append(LocalMoveXTo(transform, 1.0f, 0.25f).SetEase(Ease::Linear))
        .AppendInterval(0.25f)
        .AppendCallback([&] { ++ends; });
    seq.SetLoops(3, LoopType::Restart);
    host.RunFrames(1);
    EXPECT_EQ(starts, 1);
    // Frame 29: the move ended at frame 15 and the interval holds x at 1, with the closing
    // callback still one frame off.
    host.RunFrames(28);
    EXPECT_FLOAT_EQ(transform.LocalPosition().x, 1.0f);
    EXPECT_EQ(ends, 0);
    // This step crosses the loop boundary at 0.5 s, so the end callback of pass one and the start
    // callback of pass two both run, and x is about 0.067.
    host.RunFrames(2);  // frame 31: the second pass, back from the start
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(starts, 2);
    EXPECT_NEAR(transform.LocalPosition().x, (TimeAt(31) - 0.5) / 0.25, 1e-4);
    host.RunFrames(60);
    EXPECT_EQ(starts, 3);
    EXPECT_EQ(ends, 3);
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenFixture, SequenceEaseShapesTheWholeTimelineAndDelayIsNotRepeated) {
    Sequence eased = Sequence::Create();
    eased.Append(LocalMoveXTo(transform, 1.0f, 0.5f).SetEase(Ease::Linear))
        .Append(LocalMoveXTo(transform, 2.0f, 0.5f).SetEase(Ease::Linear));
    eased.SetEase(Ease::InSine);
    host.RunFrames(30);
    // The ease bends the playhead, not the single moves. Half the time gives 1 - cos(45°), about
    // 0.293, and as both linear moves cover 2 units a second, x is twice that, about 0.586.
    const double playhead = 1.0 - std::cos(TimeAt(30) * 3.14159265358979 / 2.0);
    EXPECT_NEAR(transform.LocalPosition().x, 2.0 * playhead, 1e-4);
    eased.Kill();

    float v = 0.0f;
    Sequence delayed = Sequence::Create();
    delayed.Append(Tween::To([&] { return v; }, [&](float x) { v = x; }, 1.0f, 0.25f).SetEase(Ease::Linear));
    delayed.SetDelay(0.5f).SetLoops(-1);
    host.RunFrames(29);
    EXPECT_FLOAT_EQ(v, 0.0f);
    // Frame 36 is 0.6 s, so 0.1 s of a 0.25 s loop has been played, which is 0.4. Fifteen frames
    // later the value is the same again; a repeated delay would have left it elsewhere.
    host.RunFrames(7);  // 0.1 s into loop one
    EXPECT_NEAR(v, 0.4f, 1e-4f);
    host.RunFrames(15);  // 0.25 s later: as far into loop two, with no delay in between
    EXPECT_NEAR(v, 0.4f, 1e-4f);
    delayed.Kill();
}

TEST_F(TweenFixture, ZeroLengthForeverSequencePlaysOnceAndDoesNotSpin) {
    int calls = 0;
    Sequence seq = Sequence::Create();
    seq.AppendCallback([&] { ++calls; });
    // Endless loops of no length would never use up any time, so the sequence has to end after one
    // pass.
    seq.SetLoops(-1);
    host.RunFrames(3);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenFixture, NestedTweensBelongToTheirSequence) {
    Tween inner = LocalMoveXTo(transform, 1.0f, 0.5f).SetEase(Ease::Linear);
    Sequence seq = Sequence::Create();
    seq.Append(inner);
    // Once nested, a tween ignores its own Kill and Pause; it moves on, and its state follows the
    // sequence's.
    inner.Kill();
    inner.Pause();
    host.RunFrames(15);
    EXPECT_NEAR(transform.LocalPosition().x, 0.5f, 1e-4f);
    EXPECT_TRUE(inner.IsPlaying());
    seq.Pause();
    EXPECT_TRUE(inner.IsPaused());
    seq.Kill();
    EXPECT_FALSE(inner.IsActive());
    EXPECT_NEAR(transform.LocalPosition().x, 0.5f, 1e-4f);  // killed where it stood
}

TEST_F(TweenFixture, BuildingMistakesThrow) {
    Tween running = TweenValue(1.0f, 1.0f);
    // This frame starts the tween, and a started tween can no longer be appended. The two refusals
    // below have other reasons: the child already belongs to a sequence, and the sequence itself
    // has begun to play.
    host.RunFrames(1);
    Sequence seq = Sequence::Create();
    EXPECT_THROW(seq.Append(running), std::logic_error);
    Tween child = TweenValue(1.0f, 1.0f);
    seq.Append(child);
    Sequence other = Sequence::Create();
    EXPECT_THROW(other.Append(child), std::logic_error);
    host.RunFrames(1);
    EXPECT_THROW(seq.AppendInterval(1.0f), std::logic_error);
}

TEST_F(TweenFixture, CallbackKillingItsSequenceStopsTheRestOfTheStep) {
    bool later = false;
    Sequence seq = Sequence::Create();
    // Both callbacks are at time 0 and so fall into the same step. The kill in the first must stop
    // the second and keep the move from ever writing x.
    seq.AppendCallback([&] { seq.Kill(); }).AppendCallback([&] { later = true; });
    seq.Append(LocalMoveXTo(transform, 1.0f, 0.5f));
    host.RunFrames(5);
    EXPECT_FALSE(later);
    EXPECT_FALSE(seq.IsActive());
    EXPECT_FLOAT_EQ(transform.LocalPosition().x, 0.0f);
}

TEST_F(TweenFixture, SequenceDiesWithANestedTweensTarget) {
    GameObject& victim = scene.CreateObject("victim");
    int callbacks = 0;
    Sequence seq = Sequence::Create();
    seq.Append(LocalMoveXTo(victim.GetTransform(), 1.0f, 0.5f))
        .AppendCallback([&] { ++callbacks; })
        .Append(TweenValue(1.0f, 0.5f));
    // Shares the counter with the appended callback, so the final 0 shows that losing a target
    // ends the sequence without running either one. Zero writes shows that the second tween never
    // started.
    seq.OnKill([&] { ++callbacks; });
    host.RunFrames(5);
    victim.Destroy();
    host.RunFrames(60);
    EXPECT_FALSE(seq.IsActive());
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(writes, 0);
}

TEST_F(TweenFixture, SequenceRestartedFromItsOwnOnCompleteStartsNextFrame) {
    int passes = 0;
    Sequence current;
    // A std::function, because the body has to name itself in order to start the next round. It is
    // captured by reference and must outlive the last sequence.
    std::function<void()> start = [&] {
        current = Sequence::Create();  // overwrites the handle of the sequence that is completing
        current.AppendInterval(0.1f).AppendCallback([&] { ++passes; });
        current.OnComplete(start);
    };
    start();
    host.RunFrames(60);  // 6 frames a pass; each new one first moves on the frame after
    // 60 frames at 6 a pass make 10 passes, so handing over costs no frame. The tenth completion
    // has already made an eleventh sequence, which is why the handle is still active.
    EXPECT_EQ(passes, 10);
    EXPECT_TRUE(current.IsActive());
    current.Kill();
}
