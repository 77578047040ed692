#include <gtest/gtest.h>

#include "PuzzleBoardFixture.h"

using namespace app;
using namespace app::testing;

namespace {

constexpr float D = 6.6f;

}  // namespace

// One step from the laid-out slots, right and left, animated and instant: every part moves one slot, the
// part leaving an end comes in at the other, and only an animated step puts the list back in left-to-right
// order and renumbers it.
TEST(PuzzleLine, StepsWrapAroundAndOnlyAnimatedStepsReSort) {
    struct Case {
        int direction;
        bool instant;
        std::vector<float> xsInListOrder;
        std::vector<Characters> listOrder;
        Characters centre;
    };
    const std::vector<Case> cases{
        {+1, false, {-2 * D, -D, 0, D, 2 * D},
         {Characters::Deer, Characters::Badger, Characters::Bear_cub, Characters::Beaver, Characters::Bear},
         Characters::Bear_cub},
        {-1, false, {-2 * D, -D, 0, D, 2 * D},
         {Characters::Bear_cub, Characters::Beaver, Characters::Bear, Characters::Deer, Characters::Badger},
         Characters::Bear},
        {+1, true, {-D, 0, D, 2 * D, -2 * D}, FiveCharacters, Characters::Bear_cub},
        {-1, true, {2 * D, -2 * D, -D, 0, D}, FiveCharacters, Characters::Bear},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "direction " << c.direction << (c.instant ? " instant" : " animated"));
        PuzzleBoardFixture f(1);
        auto& line = f.Line();
        ASSERT_EQ(line.CurrentCharacter(), Characters::Beaver);
        int ended = 0;
        auto sub = line.OnMoveEnded.Subscribe([&] { ++ended; });
        auto step = c.instant ? line.MoveInstant(c.direction) : line.Move(c.direction, 0.45f, true);
        if (!c.instant) {
            EXPECT_FALSE(step.IsCompleted());
            f.host.RunFor(0.2);
            EXPECT_EQ(line.CurrentCharacter(), Characters::Undefine) << "no centre part in the middle of a step";
        }
        ASSERT_TRUE(f.host.RunUntil([&] { return step.IsCompleted(); }, 2.0));
        EXPECT_EQ(PuzzleBoardFixture::Xs(line), c.xsInListOrder);
        EXPECT_EQ(line.CharactersList(), c.listOrder);
        EXPECT_EQ(line.CurrentCharacter(), c.centre);
        EXPECT_EQ(ended, c.instant ? 0 : 1);
        for (size_t i = 0; i < line.CurrentParts().size(); ++i) {
            EXPECT_EQ(line.CurrentParts()[i]->Index, static_cast<int>(i));
        }
    }
}

// Five steps in one direction bring every part back to where it started, whatever mix of animated and
// instant steps it took.
TEST(PuzzleLine, AFullTurnComesBackToTheStart) {
    PuzzleBoardFixture f(1);
    auto& line = f.Line();
    auto start = PuzzleBoardFixture::Xs(line);
    for (int i = 0; i < 5; ++i) {
        auto step = i % 2 ? line.MoveInstant(+1) : line.MoveToNext(0.1f, false);
        ASSERT_TRUE(f.host.RunUntil([&] { return step.IsCompleted(); }, 1.0));
    }
    EXPECT_EQ(PuzzleBoardFixture::Xs(line), start);
    EXPECT_EQ(line.CurrentCharacter(), Characters::Beaver);
}

// A step asked for while the line steps or is blocked is dropped at once and has no later effect; a board
// step (no check) never reports its end.
TEST(PuzzleLine, StepsWhileMovingOrBlockedAreDroppedNotQueued) {
    PuzzleBoardFixture f(1);
    auto& line = f.Line();
    int ended = 0;
    auto sub = line.OnMoveEnded.Subscribe([&] { ++ended; });

    auto first = line.MoveToNext(0.45f, true);
    auto dropped = line.MoveToNext(0.45f, true);
    auto droppedInstant = line.MoveInstant(+1);
    EXPECT_TRUE(dropped.IsCompleted());
    EXPECT_TRUE(droppedInstant.IsCompleted());
    f.host.RunFor(1.5);
    EXPECT_EQ(line.CurrentCharacter(), Characters::Bear_cub) << "one slot, not two or three";
    EXPECT_EQ(ended, 1);

    line.SetBlock(true);
    auto blocked = line.MoveToPrevious(0.45f, true);
    EXPECT_TRUE(blocked.IsCompleted());
    f.host.RunFor(1.0);
    EXPECT_EQ(line.CurrentCharacter(), Characters::Bear_cub);
    line.SetBlock(false);

    auto boardStep = line.MoveToPrevious(0.2f, false);
    ASSERT_TRUE(f.host.RunUntil([&] { return boardStep.IsCompleted(); }, 1.0));
    EXPECT_EQ(line.CurrentCharacter(), Characters::Beaver);
    EXPECT_EQ(ended, 1);
}

// A swipe towards the right (reported as Left) moves the parts to the right, with the finger.
TEST(PuzzleLine, SwipesFollowTheFinger) {
    PuzzleBoardFixture f(1);
    auto& line = f.Line();
    line.HandleSwipe(DragDirection::Left);
    f.host.RunFor(1.0);
    EXPECT_EQ(line.CurrentCharacter(), Characters::Bear_cub);
    line.HandleSwipe(DragDirection::Right);
    f.host.RunFor(1.0);
    EXPECT_EQ(line.CurrentCharacter(), Characters::Beaver);
}

// The opening picture: every line is turned by instant steps until it centres line 0's character, at once,
// with line 0 left where it is.
TEST(PuzzleBoard, AlignmentCentresLineZerosCharacterOnEveryLineAtOnce) {
    for (unsigned seed = 0; seed < 20; ++seed) {
        SCOPED_TRACE(seed);
        PuzzleBoardFixture f;
        f.board.SetRandomSeed(seed);
        f.board.Shuffle();
        Characters first = f.Line(0).CurrentCharacter();
        auto firstXs = PuzzleBoardFixture::Xs(f.Line(0));
        auto align = f.board.AlignLinesToSameCharacter();
        EXPECT_TRUE(align.IsCompleted());
        EXPECT_EQ(f.Centres(), std::vector<Characters>(3, first));
        EXPECT_EQ(PuzzleBoardFixture::Xs(f.Line(0)), firstXs);
    }
}
