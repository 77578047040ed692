#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "GamePlayers.h"
#include "MapScenario.h"
#include "MiniGames/SelectSide/Location.h"

using namespace app;
using namespace app::testing;

// The side-sorting forgiveness, through the game as a child plays it: a wrong drop is sent back with a
// haptic tap, the second wrong drop of the same object is accepted and the object flies to its own place,
// and the next object's first wrong drop is sent back again.
TEST_F(MapScenario, ASecondWrongDropIsAcceptedAndTheNextObjectStartsAfresh) {
    SortingPlayer player(host);
    ASSERT_TRUE(StartGame(MiniGameNames::WhoLivesWhere));
    fakes.haptics->calls.clear();

    ObjectForPlacement* first = player.WaitForOffer();
    ASSERT_TRUE(first);
    bool right = SortingPlayer::Container()->BelongsToRightSide(*first);
    input.DragObject(first->Name(), SortingPlayer::ReleasePoint(!right));
    EXPECT_EQ(fakes.haptics->calls, std::vector<std::string>{"Medium"});
    ASSERT_TRUE(host.RunUntil([&] { return !first->Block(); }, 10.0));
    EXPECT_TRUE(first->IsSelected()) << "sent back to be dragged again";

    input.DragObject(first->Name(), SortingPlayer::ReleasePoint(!right));
    EXPECT_FALSE(first->IsSelected()) << "the second wrong drop is accepted";
    EXPECT_EQ(fakes.haptics->calls.size(), 1u);
    Location& place = SortingPlayer::Container()->GetLocationFor(*first, 0);
    ASSERT_TRUE(host.RunUntil(
        [&] {
            auto p = first->GetTransform().Position(), q = place.GetTransform().Position();
            return std::abs(p.x - q.x) < 1e-3f && std::abs(p.y - q.y) < 1e-3f;
        },
        5.0))
        << "and it flies to its own place, on its own side";

    ObjectForPlacement* second = player.WaitForOffer();
    ASSERT_TRUE(second);
    ASSERT_NE(second, first);
    right = SortingPlayer::Container()->BelongsToRightSide(*second);
    input.DragObject(second->Name(), SortingPlayer::ReleasePoint(!right));
    EXPECT_EQ(fakes.haptics->calls.size(), 2u) << "the next object's first wrong drop is sent back again";
    ASSERT_TRUE(host.RunUntil([&] { return !second->Block(); }, 10.0));
    EXPECT_TRUE(second->IsSelected());
    ASSERT_TRUE(LeaveForTheMap(MiniGameNames::WhoLivesWhere, 0.0));
}
