/*
 * Checks the life of a tween from creation to its end: easing, delay, loops, time scales, pausing,
 * killing, targets and callbacks. A test makes a tween through the fixture or a Transform helper,
 * sets its options on the returned handle, then steps the host and reads the value the setter
 * wrote. Tweens advance only as frames run, so options chained right after creation are in place
 * before the first step. Many tests share the fixture's `value`, which is why they reset it or
 * kill an earlier tween before starting the next. Linear ease is set where a midpoint must be easy
 * to work out.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/tween/TransformTweens.h"
#include "tests/engine/tween/TweenFixture.h"

using namespace engine;
using tweentest::TweenFixture;

namespace {

// Starts a zero-length scale tween from inside Update, to show that a tween made during the frame
// is still stepped in that frame.
class MakesZeroLengthScale : public Component {
protected:
    void Update() override {
        if (made_) return;
        made_ = true;
        ScaleTo(GetTransform(), 3.0f, 0.0f);
    }

private:
    // Limits the component to one tween, however many times Update runs.
    bool made_ = false;
};

}  // namespace

TEST_F(TweenFixture, FollowsTheDefaultEaseFrameByFrameAndCompletesOnTime) {
    int completed = 0;
    Tween t = TweenValue(10.0f, 0.5f).OnComplete([&] { ++completed; });
    for (int frame = 1; frame <= 30; ++frame) {
        host.RunFrames(1);
        // TimeAt adds up the frame step as the float the tweens receive, so the expected value
        // carries the same rounding. The cap keeps progress at 1 should frame 30 land slightly
        // past 0.5 s.
        const float progress = static_cast<float>(std::min(1.0, TimeAt(frame) / 0.5));
        // The expected curve is 1 - (1 - p)^2, fast at first and slowing down. At frame 15, p is
        // 0.5 and the value is 10 * (1 - 0.25) = 7.5.
        ASSERT_NEAR(value, 10.0f * (1.0f - (1.0f - progress) * (1.0f - progress)), 1e-4f) << "frame " << frame;
    }
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(t.IsActive());
    EXPECT_FLOAT_EQ(value, 10.0f);
    // The setter counts its calls, so an unchanged count shows that a finished tween no longer
    // writes, even the same value.
    const int writesAtEnd = writes;
    host.RunFrames(5);
    EXPECT_EQ(writes, writesAtEnd);
}

TEST_F(TweenFixture, StartValueIsReadWhenTheDelayEnds) {
    TweenValue(10.0f, 0.5f).SetEase(Ease::Linear).SetDelay(0.25f);
    host.RunFrames(10);
    EXPECT_EQ(writes, 0);
    value = 4.0f;  // changed during the delay: the tween starts from here
    host.RunFrames(30);
    // After 40 frames, about 0.667 s, the delay has used 0.25 s and the tween has run 0.417 of its
    // 0.5 s. That gives 4 + 6 * 0.833, or about 9; a start value read at creation would give 8.33.
    EXPECT_NEAR(value, 4.0f + 6.0f * static_cast<float>((TimeAt(40) - 0.25) / 0.5), 1e-4f);
}

TEST_F(TweenFixture, ZeroLengthTweenSetsItsEndOnItsFirstStep) {
    int completed = 0;
    Tween t = TweenValue(7.0f, 0.0f).OnComplete([&] { ++completed; });
    host.RunFrames(1);
    EXPECT_FLOAT_EQ(value, 7.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(t.IsActive());

    // Made from a component's Update, it lands in the same frame.
    object.AddComponent<MakesZeroLengthScale>();
    host.RunFrames(1);
    EXPECT_EQ(transform.LocalScale(), (Vector3{3, 3, 3}));
}

TEST_F(TweenFixture, LoopModes) {
    struct Case {
        LoopType type;
        int loops;
        float at15, at30, at45, at60;  // frames of a 0.5 s loop, linear 0 -> 1
        bool activeAfter60;
    };
    // At frame 30 the first loop has just ended: Restart is already back at 0, while Yoyo stands
    // at 1 and turns round. On the last loop Restart stays at its end, 1, and a two-loop Yoyo
    // finishes where it began.
    const Case cases[] = {
        {LoopType::Restart, 2, 0.5f, 0.0f, 0.5f, 1.0f, false},
        {LoopType::Yoyo, 2, 0.5f, 1.0f, 0.5f, 0.0f, false},
        {LoopType::Yoyo, -1, 0.5f, 1.0f, 0.5f, 0.0f, true},
    };
    for (const Case& c : cases) {
        // Joins mode and loop count into one number, so that a failure tells which row it came
        // from.
        SCOPED_TRACE(static_cast<int>(c.type) * 100 + c.loops);
        value = 0.0f;
        Tween t = TweenValue(1.0f, 0.5f).SetEase(Ease::Linear).SetLoops(c.loops, c.type);
        const float expected[] = {c.at15, c.at30, c.at45, c.at60};
        for (float e : expected) {
            host.RunFrames(15);
            EXPECT_NEAR(value, e, 1e-4f);
        }
        EXPECT_EQ(t.IsActive(), c.activeAfter60);
        // Stops the endless row; for the rows that have ended, the handle is already inactive.
        t.Kill();
    }
}

TEST_F(TweenFixture, UnscaledAndPerTweenTimeScale) {
    float unscaled = 0.0f;
    Tween::To([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1.0f, 0.5f)
        .SetEase(Ease::Linear)
        .SetUpdate(TimeKind::Unscaled);
    Tween scaled = TweenValue(1.0f, 0.5f).SetEase(Ease::Linear);
    host.GetTime().timeScale = 0.0f;
    host.RunFrames(15);
    EXPECT_NEAR(unscaled, 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(value, 0.0f);
    // A time scale of 0 only starves the tween of time. It does not count as paused.
    EXPECT_TRUE(scaled.IsPlaying());

    host.GetTime().timeScale = 1.0f;
    // Both tweens write `value`, so the first must go before the second is measured.
    scaled.Kill();
    value = 0.0f;
    Tween fast = TweenValue(1.0f, 0.5f).SetEase(Ease::Linear).SetTimeScale(2.0f);
    // 15 frames are 0.25 s, doubled to 0.5 s by the tween's own time scale: exactly its length.
    host.RunFrames(15);
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_FALSE(fast.IsActive());
}

TEST_F(TweenFixture, PauseHoldsWhereItStandsAndPlayResumes) {
    Tween t = TweenValue(1.0f, 0.5f).SetEase(Ease::Linear);
    host.RunFrames(15);
    t.Pause();
    EXPECT_TRUE(t.IsPaused());
    EXPECT_FALSE(t.IsPlaying());
    EXPECT_TRUE(t.IsActive());
    const float held = value;
    host.RunFrames(100);
    EXPECT_FLOAT_EQ(value, held);
    t.Play();
    // 15 frames before the pause and 15 after make up the 0.5 s. The 100 frames in between must
    // not count.
    host.RunFrames(15);
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenFixture, KillCompleteAndTheirCallbacks) {
    std::vector<std::string> log;
    // Each tween logs under its own name. The name is captured by copy because the callbacks run
    // after this lambda has returned.
    auto make = [&](const std::string& name) {
        return TweenValue(1.0f, 0.5f)
            .SetEase(Ease::Linear)
            .OnComplete([&log, name] { log.push_back(name + ".complete"); })
            .OnKill([&log, name] { log.push_back(name + ".kill"); });
    };

    Tween a = make("a");
    host.RunFrames(15);
    a.Kill();  // where it stands
    EXPECT_NEAR(value, 0.5f, 1e-4f);
    EXPECT_FALSE(a.IsActive());

    Tween b = make("b");
    host.RunFrames(3);
    b.Kill(true);  // jumps to the end first
    EXPECT_FLOAT_EQ(value, 1.0f);

    // The previous tween left `value` at 1. Without this reset the yoyo would run from 1 to 1 and
    // its two ends could not be told apart.
    value = 0.0f;
    Tween c = make("c").SetLoops(-1, LoopType::Yoyo);
    host.RunFrames(40);  // in its second, backward loop
    c.Complete();        // a forever loop ends at the end of the current loop
    EXPECT_FLOAT_EQ(value, 0.0f);
    EXPECT_FALSE(c.IsActive());

    // A plain Kill raises only the kill callback. Completing raises complete first and then kill,
    // whether it came from Kill(true) or Complete().
    EXPECT_EQ(log, (std::vector<std::string>{"a.kill", "b.complete", "b.kill", "c.complete", "c.kill"}));
}

TEST_F(TweenFixture, StaleHandleDoesNothing) {
    Tween old = TweenValue(1.0f, 0.0f);
    host.RunFrames(1);
    ASSERT_FALSE(old.IsActive());
    // The next tween may take the freed slot; the old handle must not reach it.
    Tween fresh = TweenValue(2.0f, 0.5f).SetEase(Ease::Linear);
    old.Kill();
    old.Pause();
    // If these calls reached the new tween, it would loop forever with another ease, and its
    // completion would fail the test.
    old.SetLoops(-1).SetEase(Ease::InBack).OnComplete([] { FAIL(); });
    EXPECT_FALSE(old.IsActive());
    EXPECT_FALSE(old.IsPlaying());
    host.RunFrames(30);
    EXPECT_FLOAT_EQ(value, 2.0f);
    EXPECT_FALSE(fresh.IsActive());
    EXPECT_FALSE(Tween().IsActive());
}

TEST_F(TweenFixture, DiesQuietlyWithItsTarget) {
    GameObject& victim = scene.CreateObject("victim");
    Ref<GameObject> ref(victim);
    int writesAfterDeath = 0;
    int callbacks = 0;
    Tween::To([this] { return value; },
              [&, ref](float v) {
                  if (!ref) ++writesAfterDeath;
                  value = v;
              },
              1.0f, 1.0f)
        .SetLink(victim)
        .OnComplete([&] { ++callbacks; })
        .OnKill([&] { ++callbacks; });
    // No SetLink here: a Transform tween is tied to its object by the helper that makes it.
    Tween scale = ScaleTo(victim.GetTransform(), 2.0f, 1.0f).OnKill([&] { ++callbacks; });
    Tween unrelated = TweenValue(1.0f, 1.0f);
    host.RunFrames(10);
    victim.Destroy();
    host.RunFrames(1);  // destroyed at the end of this frame
    ASSERT_FALSE(ref);
    // The first frame after death is where a tween that outlived its target would write.
    host.RunFrames(1);
    EXPECT_FALSE(scale.IsActive());
    EXPECT_TRUE(unrelated.IsActive());
    EXPECT_EQ(writesAfterDeath, 0);
    // Death of the target is not a Kill: neither OnComplete nor OnKill is raised.
    EXPECT_EQ(callbacks, 0);
}

TEST_F(TweenFixture, KillTweensOfHitsOnlyThatTarget) {
    GameObject& other = scene.CreateObject("other");
    Tween mine = MoveXTo(transform, 5.0f, 1.0f);
    Tween mine2 = TweenValue(1.0f, 1.0f).SetTarget(Ref<Object>(&object));
    Tween theirs = MoveXTo(other.GetTransform(), 5.0f, 1.0f);
    host.RunFrames(1);
    // Counts two: the move, made on the object's Transform, and the plain value tween that was
    // given the object as its target.
    EXPECT_EQ(Tween::KillTweensOf(object), 2);
    EXPECT_FALSE(mine.IsActive());
    EXPECT_FALSE(mine2.IsActive());
    EXPECT_TRUE(theirs.IsActive());
    // With `true` the tween jumps to its end before it is killed, so x is 5 after a single frame
    // of a 1 s move.
    EXPECT_EQ(Tween::KillTweensOf(other, true), 1);
    EXPECT_FLOAT_EQ(other.GetTransform().Position().x, 5.0f);
}

TEST_F(TweenFixture, OverlappingTweensLaterOneWinsAndSingleAxesCompose) {
    TweenValue(1.0f, 0.5f).SetEase(Ease::Linear);
    TweenValue(-1.0f, 0.5f).SetEase(Ease::Linear);
    host.RunFrames(30);
    EXPECT_FLOAT_EQ(value, -1.0f);

    transform.SetPosition({0, 0, 3});
    MoveXTo(transform, 2.0f, 0.5f);
    // The y tween ends at frame 15 while x runs on to frame 30. If the x tween wrote the whole
    // position from its own start, y would not stay at -4.
    MoveYTo(transform, -4.0f, 0.25f);
    host.RunFrames(30);
    EXPECT_EQ(transform.Position(), (Vector3{2.0f, -4.0f, 3.0f}));
}

TEST_F(TweenFixture, RunsOnInactiveObjects) {
    object.SetActive(false);
    Tween t = LocalMoveTo(transform, {1, 2, 0}, 0.5f);
    host.RunFrames(30);
    EXPECT_EQ(transform.LocalPosition(), (Vector3{1, 2, 0}));
}

TEST_F(TweenFixture, SpeedBasedRelativeAndLoopsRestartFromTheFirstStart) {
    transform.SetPosition({1, 1, 0});
    // With SetSpeedBased the last argument is a speed. The distance from (1, 1) to (4, 5) is 5, so
    // the move takes 0.5 s, which is asked for after the first frame, once the start has been
    // read.
    Tween t = MoveTo(transform, {4, 5, 0}, 10.0f).SetSpeedBased();  // 5 units at 10 per second
    host.RunFrames(1);
    EXPECT_FLOAT_EQ(t.Duration(), 0.5f);
    host.RunFrames(29);
    EXPECT_FALSE(t.IsActive());

    transform.SetLocalPosition({1, 0, 0});
    // Relative makes 2 an offset: each loop runs from 1 to 3 and passes 2 at its middle, frame 15.
    // At frame 45 it must be at 2 again; going on from 3 would give 4.
    Tween r = LocalMoveXTo(transform, 2.0f, 0.5f).SetRelative().SetEase(Ease::Linear).SetLoops(-1);
    host.RunFrames(15);
    EXPECT_NEAR(transform.LocalPosition().x, 2.0f, 1e-4f);
    host.RunFrames(30);  // a quarter into the next loop: from 1 again, not from 3
    EXPECT_NEAR(transform.LocalPosition().x, 2.0f, 1e-4f);
    r.Kill();
}

TEST_F(TweenFixture, RotationModes) {
    transform.SetLocalRotation(350.0f);
    // From 350 to 10 the short way is +20 degrees, so the angle runs through 360 to 370 and is not
    // wrapped back to 10.
    LocalRotateTo(transform, 10.0f, 0.5f).SetEase(Ease::Linear);
    host.RunFrames(15);
    EXPECT_NEAR(transform.LocalRotation(), 360.0f, 1e-3f);  // the short way, through 0
    host.RunFrames(15);
    EXPECT_NEAR(transform.LocalRotation(), 370.0f, 1e-3f);

    transform.SetLocalRotation(0.0f);
    LocalRotateTo(transform, 720.0f, 0.5f, RotateMode::Beyond360).SetEase(Ease::Linear);
    host.RunFrames(15);
    EXPECT_NEAR(transform.LocalRotation(), 360.0f, 1e-2f);
    host.RunFrames(15);
    EXPECT_FLOAT_EQ(transform.LocalRotation(), 720.0f);
}

TEST_F(TweenFixture, AlphaTweenWritesOnlyAlpha) {
    Color color{1, 1, 1, 1};
    Tween::ToAlpha([&] { return color; }, [&](Color c) { color = c; }, 0.0f, 0.5f).SetEase(Ease::Linear);
    // Ends at frame 15, and until then also writes an alpha of 1. For the remaining 15 frames only
    // the alpha tween writes, so r, g and b keep these values only if it leaves them alone.
    Tween::To([&] { return color; }, [&](Color c) { color = c; }, Color{0.2f, 0.4f, 0.6f, 1.0f}, 0.25f)
        .SetEase(Ease::Linear);
    host.RunFrames(30);
    EXPECT_NEAR(color.r, 0.2f, 1e-5f);
    EXPECT_NEAR(color.g, 0.4f, 1e-5f);
    EXPECT_NEAR(color.b, 0.6f, 1e-5f);
    EXPECT_FLOAT_EQ(color.a, 0.0f);
}

TEST_F(TweenFixture, ValueTweenHandsOutEachValue) {
    std::vector<Vector3> seen;
    Tween::Value(Vector3{0, 0, 0}, Vector3{0, 0, 2}, 0.05f, [&](Vector3 v) { seen.push_back(v); })
        .SetEase(Ease::Linear);
    // The tween lasts 3 frames and the fourth must add nothing. The start value is not handed out:
    // the first call already brings 2 * 1/3.
    host.RunFrames(4);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_NEAR(seen[0].z, 2.0f / 3.0f, 1e-4f);
    EXPECT_FLOAT_EQ(seen[2].z, 2.0f);
}

TEST_F(TweenFixture, FailingCallbackIsLoggedAndOthersGoOn) {
    int other = 0;
    // Made first, so that its exception comes before the other tween's callback in the same frame.
    TweenValue(1.0f, 0.0f).OnComplete([] { throw std::runtime_error("boom"); });
    TweenValue(1.0f, 0.0f).OnComplete([&] { ++other; });
    host.RunFrames(1);
    EXPECT_EQ(other, 1);
    EXPECT_TRUE(host.Logs().Contains(LogLevel::Error, "boom"));
}
