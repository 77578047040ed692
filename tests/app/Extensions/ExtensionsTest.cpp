/*
 * Pins down the tween, list, random and enum helpers. The tween tests share a fixture that moves
 * or scales one object and steps virtual time, so the state of the tween and of the task awaiting
 * it can be compared at chosen moments. The list and random tests take scripted draws where the
 * exact result matters and seeded generators where repeatability does.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

#include "Extensions/EnumExtensions.h"
#include "Extensions/ListExtensions.h"
#include "Extensions/RandomExtensions.h"
#include "Extensions/TweenExtensions.h"
#include "Services/ActivitySelecting/SeededRandomGenerator.h"
#include "Services/Language/Language.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/tasks/OperationCanceled.h"
#include "engine/testing/TestHost.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"

using namespace app;

namespace {

// Answers with the draws it is given (each must lie in the asked range).
struct ScriptedRandom final : IRandomGenerator {
    std::deque<int> draws;
    // Draws are used up in order, and a test must queue at least one per call, because front() on
    // an empty deque is undefined.
    int Range(int minInclusive, int maxExclusive) override {
        int v = draws.front();
        draws.pop_front();
        EXPECT_GE(v, minInclusive);
        EXPECT_LT(v, maxExclusive);
        return v;
    }
};

struct TweenAwaitFixture : ::testing::Test {
    engine::TestHost host;
    // Members initialise in declaration order: the host is up before the scene is created, and the
    // object exists before its transform is taken.
    engine::Scene& scene = engine::SceneManager::Current().CreateScene("Tweens");
    engine::GameObject& object = scene.CreateObject("object");
    engine::Transform& transform = object.GetTransform();

    float X() const { return transform.LocalPosition().x; }
    engine::Tween Move(float x, float seconds) { return engine::LocalMoveXTo(transform, x, seconds); }
    // GetResult rethrows what ended the task. Only a cancellation is turned into true; another
    // exception passes through and fails the test.
    static bool Canceled(engine::Task<>& task) {
        try {
            task.GetResult();
        } catch (const engine::OperationCanceled&) {
            return true;
        }
        return false;
    }
};

}  // namespace

TEST_F(TweenAwaitFixture, AwaitEndsWhenTheTweenCompletesOrIsPaused) {
    auto completing = Move(10.0f, 0.5f);
    auto waitCompleted = TweenExtensions::GetAwaiter(completing);
    host.RunFor(0.4);
    EXPECT_FALSE(waitCompleted.IsCompleted());
    host.RunFor(0.2);
    EXPECT_TRUE(waitCompleted.IsCompleted());
    EXPECT_FLOAT_EQ(X(), 10.0f);

    auto paused = Move(0.0f, 1.0f);
    auto waitPaused = TweenExtensions::GetAwaiter(paused);
    host.RunFor(0.3);
    paused.Pause();
    host.RunFrames(1);
    // For GetAwaiter a pause counts as an end, and one frame is enough to notice it. X is still
    // above 0 because only about 0.3 s of the 1 s move has run.
    EXPECT_TRUE(waitPaused.IsCompleted());
    EXPECT_TRUE(TweenExtensions::IsPaused(paused));
    EXPECT_GT(X(), 0.0f);
}

TEST_F(TweenAwaitFixture, CancellingTheAwaitKillsTheTweenWhereItStands) {
    engine::CancellationTokenSource cts;
    auto tween = Move(10.0f, 1.0f);
    auto wait = TweenExtensions::GetAwaiter(tween, cts.Token());
    host.RunFor(0.5);
    cts.Cancel();
    // Read before another frame runs, so the two frames that follow would reveal a tween that was
    // still moving.
    float stoppedAt = X();
    host.RunFrames(2);
    ASSERT_TRUE(wait.IsCompleted());
    EXPECT_TRUE(Canceled(wait));
    EXPECT_FALSE(tween.IsActive());
    EXPECT_FLOAT_EQ(X(), stoppedAt);
    EXPECT_LT(stoppedAt, 10.0f);

    // A token cancelled before the call: the tween never gets anywhere.
    auto late = Move(20.0f, 1.0f);
    // The source was cancelled above, so this wait starts with a spent token; X must stay where
    // the first tween left it.
    auto lateWait = TweenExtensions::GetAwaiter(late, cts.Token());
    host.RunFrames(2);
    EXPECT_TRUE(Canceled(lateWait));
    EXPECT_FLOAT_EQ(X(), stoppedAt);
}

TEST_F(TweenAwaitFixture, PlayAwaiterWaitsThroughPausesAndItsCancelLeavesTheSequenceRunning) {
    auto sequence = engine::Sequence::Create();
    sequence.Append(Move(4.0f, 0.5f));
    sequence.Pause();
    auto wait = TweenExtensions::GetPlayAwaiter(sequence);
    host.RunFor(0.2);
    sequence.Pause();
    // This pause lasts twice the length of the 0.5 s move. A wait that took pausing for the end,
    // as GetAwaiter does, would be complete by now.
    host.RunFor(1.0);
    EXPECT_FALSE(wait.IsCompleted());
    sequence.Play();
    host.RunFor(0.5);
    EXPECT_TRUE(wait.IsCompleted());
    EXPECT_FLOAT_EQ(X(), 4.0f);

    engine::CancellationTokenSource cts;
    auto running = engine::Sequence::Create();
    running.Append(Move(0.0f, 1.0f));
    auto canceled = TweenExtensions::GetPlayAwaiter(running, cts.Token());
    host.RunFor(0.2);
    cts.Cancel();
    host.RunFrames(1);
    EXPECT_TRUE(Canceled(canceled));
    // Here the cancel ends the wait alone. The sequence plays on and reaches 0 within the next
    // second, whereas GetAwaiter would have killed its tween.
    EXPECT_TRUE(running.IsPlaying());
    host.RunFor(1.0);
    EXPECT_FLOAT_EQ(X(), 0.0f);
}

TEST_F(TweenAwaitFixture, BouncingEndsAfterItsDurationAndALoopGoesOn) {
    transform.SetLocalScale({2.0f, 2.0f, 1.0f});
    auto once = TweenExtensions::DoBouncing(transform, 1.5f, 0.4f);
    host.RunFor(0.2);
    // The factor multiplies the starting scale: 2 * 1.5 = 3, reached half way through the 0.4 s,
    // after which the scale returns to 2.
    EXPECT_NEAR(transform.LocalScale().x, 3.0f, 0.05f);
    host.RunFor(0.25);
    EXPECT_TRUE(once.IsCompleted());
    EXPECT_FLOAT_EQ(transform.LocalScale().x, 2.0f);

    auto looping = TweenExtensions::DoBouncing(transform, 1.5f, 0.4f, true);
    host.RunFor(0.45);
    // With looping on, the task still completes after the first 0.4 s round; only the scaling
    // continues. At about 0.6 s the second round is near its peak.
    EXPECT_TRUE(looping.IsCompleted());
    host.RunFor(0.15);
    EXPECT_GT(transform.LocalScale().x, 2.2f);  // on its way up again
}

TEST(ListExtensions, ShuffleReordersTheSameListAndKeepsItsElements) {
    std::vector<std::string> list{"a", "b", "c", "d", "e", "f"};
    const auto original = list;
    SeededRandomGenerator random(7);
    bool reordered = false;
    // A single shuffle may happen to give back the same order, so one differing result in five
    // rounds is enough.
    for (int i = 0; i < 5; ++i) {
        auto& result = ListExtensions::Shuffle(list, random);
        // The addresses are compared to show that the list is shuffled in place and returned by
        // reference, not copied.
        EXPECT_EQ(&result, &list);
        EXPECT_TRUE(std::is_permutation(list.begin(), list.end(), original.begin(), original.end()));
        reordered = reordered || list != original;
    }
    EXPECT_TRUE(reordered);

    // The same seed replays the same orders.
    std::vector<std::string> a = original, b = original;
    // Each list needs its own generator: with a shared one, the second shuffle would continue from
    // later draws and give another order.
    SeededRandomGenerator ra(42), rb(42);
    ListExtensions::Shuffle(a, ra);
    ListExtensions::Shuffle(b, rb);
    EXPECT_EQ(a, b);
}

TEST(ListExtensions, RandomItemIsTheElementAtTheDrawnIndex) {
    const std::vector<int> list{10, 20, 30};
    ScriptedRandom scripted;
    // Each draw serves directly as an index: 2 picks 30, 0 picks 10 and 1 picks 20.
    scripted.draws = {2, 0, 1};
    EXPECT_EQ(ListExtensions::GetRandomItem(list, scripted), 30);
    EXPECT_EQ(ListExtensions::GetRandomItem(list, scripted), 10);
    EXPECT_EQ(ListExtensions::GetRandomItem(list, scripted), 20);

    // From a seeded generator: every element comes up, and the same seed gives the same picks.
    SeededRandomGenerator a(3), b(3);
    std::vector<int> seen;
    for (int i = 0; i < 60; ++i) {
        int item = ListExtensions::GetRandomItem(list, a);
        // Both generators advance in step, one pick each per round, so a single extra draw on
        // either side would put the later picks out of line.
        EXPECT_EQ(item, ListExtensions::GetRandomItem(list, b));
        seen.push_back(item);
    }
    for (int v : list) EXPECT_NE(std::find(seen.begin(), seen.end(), v), seen.end()) << v;
}

TEST(ListExtensions, EmptyListsAndIndicesOutsideFail) {
    std::vector<int> empty;
    SeededRandomGenerator random(1);
    EXPECT_THROW(ListExtensions::GetRandomItem(empty, random), std::out_of_range);
    std::vector<int> list{1, 2, 3};
    ListExtensions::Swap(list, 0, 2);
    EXPECT_EQ(list, (std::vector<int>{3, 2, 1}));
    // Index 3 is one past the end. The list is compared again afterwards because a failed swap
    // must leave it untouched.
    EXPECT_THROW(ListExtensions::Swap(list, 1, 3), std::out_of_range);
    EXPECT_EQ(list, (std::vector<int>{3, 2, 1}));
}

TEST(RandomAndEnumExtensions, RandomBoolIsTheUpperHalfOfTheDrawAndEnumValuesAreAscending) {
    ScriptedRandom scripted;
    // The scripted generator also checks that 1 and 0 both lie in the range RandomBool asks for.
    scripted.draws = {1, 0};
    EXPECT_TRUE(RandomExtensions::RandomBool(scripted));
    EXPECT_FALSE(RandomExtensions::RandomBool(scripted));
    // The argument does not limit the result: ES is passed, yet the list begins with EN.
    EXPECT_EQ(EnumExtensions::AllEnumValues(Language::ES), (std::vector<Language>{Language::EN, Language::UK, Language::ES}));
}
