#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "PuzzleBoardFixture.h"

using namespace app;
using namespace app::testing;

namespace {

bool Distinct(const std::vector<Characters>& cs) { return std::set<Characters>(cs.begin(), cs.end()).size() == cs.size(); }

}  // namespace

// A phase never opens solved: whatever the draw, the three lines centre three different characters, and
// every line still holds each character once.
TEST(PuzzleBoard, ScrambleNeverProducesAnAlreadySolvedBoard) {
    for (unsigned seed = 0; seed < 200; ++seed) {
        SCOPED_TRACE(seed);
        PuzzleBoardFixture f;
        f.board.SetRandomSeed(seed);
        f.board.Shuffle();
        auto centres = f.Centres();
        EXPECT_TRUE(Distinct(centres)) << ToString(centres[0]) << " " << ToString(centres[1]) << " " << ToString(centres[2]);
        for (auto* line : f.board.lines) {
            auto list = line->CharactersList();
            std::sort(list.begin(), list.end());
            EXPECT_EQ(list, FiveCharacters);
        }
    }
}

// The off-centre swap leaves every centre where it is.
TEST(PuzzleBoard, OffCentreSwapKeepsTheCentres) {
    for (unsigned seed = 0; seed < 50; ++seed) {
        PuzzleBoardFixture f;
        f.board.SetRandomSeed(seed);
        f.board.Shuffle();
        auto before = f.Centres();
        f.board.SwapElements0And3();
        EXPECT_EQ(f.Centres(), before) << seed;
    }
}

// After a completed character (the board as a user step left it, or as the opening's instant alignment
// left it) the lines roll apart to three different characters, none of them the one just completed, and
// no completion is reported for the board's own steps.
TEST(PuzzleBoard, RollApartEndsOnThreeNewDifferentCharactersWithoutReporting) {
    for (unsigned seed = 0; seed < 20; ++seed) {
        SCOPED_TRACE(seed);
        PuzzleBoardFixture f;
        f.board.SetRandomSeed(seed);
        bool opening = seed % 2 == 0;
        if (opening) {
            f.board.Shuffle();
            f.board.AlignLinesToSameCharacter().Forget();
        } else {
            for (auto* line : f.board.lines) line->SetCharacters(FiveCharacters);
        }
        Characters assembled = f.Line(0).CurrentCharacter();
        int reported = 0;
        auto sub = f.board.OnCharacterCompleted.Subscribe([&](Characters) { ++reported; });

        auto roll = f.board.ShuffleAfterComplete(opening);
        f.host.RunFor(0.1);
        EXPECT_EQ(f.Centres(), std::vector<Characters>(3, assembled)) << "the roll waits first";
        ASSERT_TRUE(f.host.RunUntil([&] { return roll.IsCompleted(); }, 10.0));
        auto centres = f.Centres();
        EXPECT_TRUE(Distinct(centres));
        EXPECT_EQ(std::count(centres.begin(), centres.end(), assembled), 0);
        EXPECT_EQ(reported, 0);
        EXPECT_GE(f.board.GlobalAttempts(), 6) << "each line steps at least twice";
    }
}

// A line whose target is one slot away in its direction goes once more around: six steps for five parts;
// one that never meets its target gives up after five turns.
TEST(PuzzleBoard, StepCountsOfARoll) {
    PuzzleBoardFixture f(1);
    auto& line = f.Line();
    auto oneAway = f.board.MoveToTargetCharacter(line, Characters::Bear_cub, true);
    ASSERT_TRUE(f.host.RunUntil([&] { return oneAway.IsCompleted(); }, 10.0));
    EXPECT_EQ(f.board.GlobalAttempts(), 6);
    EXPECT_EQ(line.CurrentCharacter(), Characters::Bear_cub);

    PuzzleBoardFixture g(1);
    auto never = g.board.MoveToTargetCharacter(g.Line(), Characters::Wolf, false);
    ASSERT_TRUE(g.host.RunUntil([&] { return never.IsCompleted(); }, 20.0));
    EXPECT_EQ(g.board.GlobalAttempts(), 25);
}

// The duration of an automatic step, and the lock-step schedule of three lines stepping together.
TEST(PuzzleBoard, SpeedSchedule) {
    struct Case {
        int local, global;
        float seconds;
    };
    for (const auto& c : std::vector<Case>{{0, 1, 0.27f}, {1, 6, 0.27f}, {2, 7, 0.25f / 1.3f}, {3, 9, 0.2f / 1.3f},
                                           {4, 10, 0.075f}, {5, 12, 0.05f}, {6, 20, 0.04f}, {40, 3, 0.08f}}) {
        EXPECT_FLOAT_EQ(Puzzle::GetSpeedMultiplier(c.local, c.global), c.seconds) << c.local << " " << c.global;
    }
    std::vector<float> lockStep;
    for (int step = 0; step < 7; ++step) lockStep.push_back(Puzzle::GetSpeedMultiplier(step, 3 * step + 3));
    std::vector<float> expected{0.27f, 0.27f, 0.25f / 1.3f, 0.1f, 0.075f, 0.05f, 0.04f};
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_FLOAT_EQ(lockStep[i], expected[i]) << i;
}

// A user step that assembles one character on all three lines reports it once; a board step never does.
TEST(PuzzleBoard, CompletionIsReportedAfterUserStepsOnly) {
    PuzzleBoardFixture f;
    f.board.SetRandomSeed(3);
    f.board.Shuffle();
    f.board.AlignLinesToSameCharacter().Forget();
    std::vector<Characters> reported;
    auto sub = f.board.OnCharacterCompleted.Subscribe([&](Characters c) { reported.push_back(c); });
    // Turning line 1 away and back, the first by the board and the second by the child.
    auto away = f.Line(1).MoveToNext(0.2f, false);
    f.host.RunFor(0.5);
    auto back = f.Line(1).MoveToPrevious(0.45f, true);
    ASSERT_TRUE(f.host.RunUntil([&] { return away.IsCompleted() && back.IsCompleted(); }, 2.0));
    EXPECT_EQ(reported, std::vector<Characters>{f.Line(0).CurrentCharacter()});
}
