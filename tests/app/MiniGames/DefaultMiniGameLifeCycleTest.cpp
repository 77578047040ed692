/*
 * Runs a mini game's start and finish against the fixture's fakes and checks the order of
 * everything that happens. The fakes and the test game append to one shared journal, so reports,
 * events, reward, count, curtain sound and state change can be compared as a single list. The
 * parameterised test covers the normal runs; the others break into Finish with errors, repeated
 * calls, an outside close or disposal. Time is virtual, so a pending step moves on only when the
 * host runs.
 */
#include <gtest/gtest.h>

#include "MiniGameFixture.h"
#include "MiniGames/DefaultMiniGameLifeCycle.h"
#include "engine/tasks/Delay.h"

using namespace app;
using namespace app::testing;

namespace {

// Keeps a reference to the fixture's journal, so the fixture must outlive the game; the tests
// declare it first for that reason.
class TestLifeCycle final : public DefaultMiniGameLifeCycle {
public:
    TestLifeCycle(MiniGameFixture& f, MiniGameNames game)
        : DefaultMiniGameLifeCycle(f.machine, f.giveFive, f.analytics, f.loop, f.transition), game_(game),
          journal_(f.journal) {
        started_ = OnStarted().Subscribe([this] { journal_.push_back("OnStarted"); });
        finished_ = OnFinished().Subscribe([this] { journal_.push_back("OnFinished"); });
    }
    MiniGameNames GameName() const override { return game_; }
    bool closingActionFails = false;

protected:
    // The entry is written before the throw, so a failing action still shows in the journal. The
    // 0.25 s wait keeps Finish pending long enough for other calls to arrive in the middle of it.
    engine::Task<> ActionBeforeShowGiveFive() override {
        journal_.push_back("closing action");
        if (closingActionFails) throw std::runtime_error("voice line missing");
        co_await engine::Delay(0.25);
    }

private:
    MiniGameNames game_;
    Journal& journal_;
    engine::Subscription started_, finished_;
};

// One row of the table: the loop's state before the game, then the complete journals expected from
// Start and from Finish. The lists are compared whole, so an extra, lacking or swapped entry
// fails.
struct Case {
    const char* name;
    MiniGameNames game;
    bool loopActive;
    int finishedBefore;
    Journal start;
    Journal finish;
};

class LifeCycleOrder : public ::testing::TestWithParam<Case> {};

}  // namespace

// The whole run of a game, standalone and in the loop: what Start and Finish do, in order.
TEST_P(LifeCycleOrder, StartAndFinishInOrder) {
    const Case& c = GetParam();
    MiniGameFixture f;
    f.loop.loopActive = c.loopActive;
    f.loop.finishedCount = c.finishedBefore;
    TestLifeCycle game(f, c.game);

    auto start = game.Start();
    f.host.RunUntil([&] { return start.IsCompleted(); }, 5.0);
    EXPECT_EQ(f.journal, c.start);
    // Emptied between the two halves, so that the second comparison holds the entries of Finish
    // alone.
    f.journal.clear();

    auto finish = game.Finish();
    f.host.RunUntil([&] { return finish.IsCompleted(); }, 5.0);
    // Two more frames give anything that follows the task's completion the chance to reach the
    // journal before it is compared.
    f.host.RunFrames(2);
    EXPECT_EQ(f.journal, c.finish);
    EXPECT_EQ(f.loop.finishedCount, c.finishedBefore + 1);
    EXPECT_EQ(f.transition.IsShovingNow(), c.loopActive) << "the curtain closes over a finished loop game";
}

// The curtain sound at the start appears for a loop game with games finished before it (2 in the
// third row, but not 0 in the second) and for Puzzle2 even outside the loop. At the end the loop
// decides: the curtain sound and GameSwitchState inside it, MainMenu outside. The name becomes
// part of the test's name, so it must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Games, LifeCycleOrder,
    ::testing::Values(
        Case{"Standalone", MiniGameNames::WhoLivesWhere, false, 0,
             {"open WhoLivesWhere", "OnStarted"},
             {"level WhoLivesWhere", "done WhoLivesWhere", "OnFinished", "closing action", "give five WhoLivesWhere",
              "count", "enter MainMenu"}},
        Case{"FirstOfTheLoop", MiniGameNames::WhatGrowsWhere, true, 0,
             {"open WhatGrowsWhere", "OnStarted"},
             {"level WhatGrowsWhere", "done WhatGrowsWhere", "OnFinished", "closing action",
              "give five WhatGrowsWhere", "count", "sound OnboardingTransition", "enter GameSwitchState"}},
        Case{"LaterInTheLoop", MiniGameNames::WhoLivesWhere, true, 2,
             {"open WhoLivesWhere", "OnStarted", "sound OnboardingTransition"},
             {"level WhoLivesWhere", "done WhoLivesWhere", "OnFinished", "closing action", "give five WhoLivesWhere",
              "count", "sound OnboardingTransition", "enter GameSwitchState"}},
        Case{"Puzzle2AlwaysOpensTheCurtain", MiniGameNames::Puzzle2, false, 0,
             {"open Puzzle2", "OnStarted", "sound OnboardingTransition"},
             {"level Puzzle2", "done Puzzle2", "OnFinished", "closing action", "give five Puzzle2", "count",
              "enter MainMenu"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A failing closing action or reward is logged; the game is still counted and left.
TEST(DefaultMiniGameLifeCycle, FailuresInsideFinishStillReturn) {
    // Exactly one of the two steps fails in each round. The fixture is built anew inside the loop,
    // so the count starts at 0 and the log holds only this round's error.
    for (bool actionFails : {true, false}) {
        MiniGameFixture f;
        TestLifeCycle game(f, MiniGameNames::WhoLivesWhere);
        game.closingActionFails = actionFails;
        f.giveFive.fails = !actionFails;
        game.Finish().Forget();
        f.host.RunFor(2.0);
        EXPECT_EQ(f.loop.finishedCount, 1);
        EXPECT_EQ(f.journal.back(), "enter MainMenu");
        EXPECT_TRUE(f.host.Logs().Contains(engine::LogLevel::Error, actionFails ? "closing action failed"
                                                                                  : "reward failed"));
    }
}

// A second Finish, a Close after Finish and a close made while the curtain closes change nothing more.
TEST(DefaultMiniGameLifeCycle, FinishRunsOnceAndHonoursALateClose) {
    MiniGameFixture f;
    f.loop.loopActive = true;
    TestLifeCycle game(f, MiniGameNames::WhoLivesWhere);
    // No frame runs between these three calls, so the second Finish and the Close arrive while the
    // first Finish is still held up in its closing action.
    game.Finish().Forget();
    game.Finish().Forget();
    game.Close().Forget();
    // Into the curtain's closing: the reward (0.5 s) after the closing action (0.25 s).
    f.host.RunUntil([&] { return f.journal.back() == "sound OnboardingTransition"; }, 5.0);
    // Set once the curtain has begun to close, after the game was counted, so the state change is
    // the one step left to hold back.
    f.loop.gameClosed = true;
    f.host.RunFor(2.0);
    EXPECT_EQ(std::count(f.journal.begin(), f.journal.end(), "done WhoLivesWhere"), 1);
    EXPECT_EQ(std::count(f.journal.begin(), f.journal.end(), "count"), 1);
    EXPECT_EQ(std::count(f.journal.begin(), f.journal.end(), "close WhoLivesWhere"), 0);
    EXPECT_EQ(f.journal.back(), "sound OnboardingTransition") << "no state change after the close";
}

// A game closed from outside before its reward: the reports and OnFinished, then nothing.
TEST(DefaultMiniGameLifeCycle, FinishAfterTheGameWasClosedStopsAfterTheClosingAction) {
    MiniGameFixture f;
    f.loop.gameClosed = true;
    TestLifeCycle game(f, MiniGameNames::WhatGrowsWhere);
    game.Finish().Forget();
    f.host.RunFor(2.0);
    EXPECT_EQ(f.journal, (Journal{"level WhatGrowsWhere", "done WhatGrowsWhere", "OnFinished", "closing action"}));
}

// The scene going away ends a pending reward without resuming the finished game.
TEST(DefaultMiniGameLifeCycle, DisposeEndsThePendingRewardQuietly) {
    MiniGameFixture f;
    // Held by pointer so that the game can be destroyed while its Finish is still waiting, with
    // the task handle outliving it.
    auto game = std::make_unique<TestLifeCycle>(f, MiniGameNames::WhoLivesWhere);
    auto finish = game->Finish();
    f.host.RunUntil([&] { return f.journal.back() == "give five WhoLivesWhere"; }, 5.0);
    game->Dispose();
    game.reset();
    // Longer than the 0.5 s reward, so a Finish still waiting for it would resume here on a
    // destroyed game. The count staying at 0 shows that it did not.
    f.host.RunFor(1.0);
    EXPECT_TRUE(finish.IsCompleted());
    EXPECT_EQ(f.loop.finishedCount, 0);
    EXPECT_EQ(f.journal.back(), "give five WhoLivesWhere");
}
