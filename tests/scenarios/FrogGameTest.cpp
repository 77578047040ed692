#include <gtest/gtest.h>

#include <string>

#include "GiveFiveWatch.h"
#include "MapScenario.h"
#include "RecordedEvents.h"
#include "ApplicationStateMachine/AppStateMachine.h"
#include "MiniGames/Frog/Frog.h"
#include "MiniGames/Frog/FrogScene.h"
#include "MiniGames/Frog/Leaf.h"
#include "MiniGames/Frog/LeafsWay.h"
#include "Services/ActivitySelecting/MiniGameLoopActivity.h"
#include "Services/ActivitySelecting/MiniGamePlayer.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/InputScript.h"

using namespace app;
using namespace app::testing;
using frog_game::FrogScene;

namespace {

// Taps every pad after the frog's, in order, each once the frog has landed on the one before; false when the
// frog does not get there.
bool HopAcrossThePond(engine::TestHost& host, engine::InputScript& input) {
    auto* way = engine::SceneManager::Current().FindObjectOfType<frog_game::LeafsWay>();
    if (!way) return false;
    for (int i = 1; i < FrogScene::PadCount; ++i) {
        frog_game::Leaf* pad = way->leaves[static_cast<size_t>(i)];
        if (way->CurrentLeaf() == pad) continue;
        input.TapObject(FrogScene::PadName(i));
        if (!host.RunUntil([&] { return way->CurrentLeaf() == pad; }, 3.0)) return false;
    }
    return true;
}

}  // namespace

// From the map, a first-time child watches the tutorial make the first jump, then taps pad after pad as the
// camera follows; on the far bank the closing voice plays, the reward comes and the app is back on the map.
TEST_F(MapScenario, HopTheFrogAcrossThePond) {
    GiveFiveWatch giveFive(application);
    engine::InputScript input(host);
    ASSERT_TRUE(StartGame(MiniGameNames::Frog));
    auto* way = engine::SceneManager::Current().FindObjectOfType<frog_game::LeafsWay>();
    ASSERT_TRUE(way);
    ASSERT_TRUE(host.RunUntil([&] { return way->CurrentLeaf() == way->leaves[1] && !way->leaves[2]->Block(); }, 10.0))
        << "the tutorial's jump";

    ASSERT_TRUE(HopAcrossThePond(host, input));
    ASSERT_TRUE(host.RunUntil([&] { return giveFive.shown.size() == 1; }, 20.0));
    EXPECT_EQ(giveFive.shown.back(), MiniGameNames::Frog);
    ASSERT_TRUE(LeaveThroughTheReward("FrogMiniGame"));
    EXPECT_EQ(machine.CurrentState(), ApplicationState::MainMenu);
    EXPECT_TRUE(ReportedDone(*fakes.events, "Frog"));
}

// Played as a single game the way a cartoon plays its game part, the frog game finishes, returns to the state
// it came from and reports that it was played, with no loop switched on.
TEST_F(MapScenario, FrogPlayedAsACartoonPartReturnsWhereItCameFrom) {
    engine::InputScript input(host);
    auto played = application.Resolve<MiniGamePlayer>().PlayMiniGameCartoonPart(MiniGameNames::Frog);
    ASSERT_TRUE(host.RunUntil([&] { return engine::SceneManager::Current().IsLoaded("FrogMiniGame"); }, 5.0));
    EXPECT_FALSE(application.Resolve<MiniGameLoopActivity>().IsLoopActive());
    auto* way = engine::SceneManager::Current().FindObjectOfType<frog_game::LeafsWay>();
    ASSERT_TRUE(way);
    ASSERT_TRUE(host.RunUntil([&] { return way->CurrentLeaf() == way->leaves[1] && !way->leaves[2]->Block(); }, 10.0));
    ASSERT_TRUE(HopAcrossThePond(host, input));
    ASSERT_TRUE(LeaveThroughTheReward("FrogMiniGame"));
    ASSERT_TRUE(host.RunUntil([&] { return played.IsCompleted(); }, 5.0));
    EXPECT_TRUE(played.GetResult());
    EXPECT_EQ(machine.CurrentState(), ApplicationState::MainMenu);
}
