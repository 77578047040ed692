#include <gtest/gtest.h>

#include <string>

#include "GamePlayers.h"
#include "GiveFiveWatch.h"
#include "MapScenario.h"
#include "RecordedEvents.h"
#include "MiniGames/PickCarrots/PickCarrotsConfig.h"
#include "Services/ActivitySelecting/MiniGamePlayer.h"
#include "engine/cloud/RecordingEventSink.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"

using namespace app;
using namespace app::testing;

// The onboarding's carrot game, started as the onboarding starts its game (a step of its story, outside the
// loop): three carrots are offered, the demonstrated one does not count, and after the third pick the game
// hands back without the reward view and without storing the tutorial flag.
TEST_F(MapScenario, TheOnboardingCarrotGameEndsAfterThreeCarrotsWithoutTheReward) {
    GiveFiveWatch giveFive(application);
    auto& config = application.Resolve<PickCarrotsConfig>();
    config.SetOnboarding();
    application.Resolve<MiniGamePlayer>().PlayMiniGameCartoonPart(MiniGameNames::PickCarrots).Forget();
    ASSERT_TRUE(GameRuns(MiniGameNames::PickCarrots, 5.0));
    int shown = 0;
    for (auto* item : PickingPlayer::Container()->Items()) {
        shown += item->GetGameObject().ActiveInHierarchy();
        EXPECT_FALSE(item->Name() == "Carrot (9)" && item->GetGameObject().ActiveInHierarchy());
    }
    EXPECT_EQ(shown, 3);

    PickingPlayer player(host);
    auto gone = [] { return !engine::SceneManager::Current().IsLoaded("PickCarrotsMiniGame"); };
    EXPECT_EQ(player.PickUntil(gone), 3);
    ASSERT_TRUE(host.RunUntil(gone, 10.0));
    config.SetDefault();
    EXPECT_TRUE(giveFive.shown.empty());
    EXPECT_TRUE(Settled(ApplicationState::MainMenu, 5.0));
    EXPECT_FALSE(fakes.preferences->HasKey("PickCarrots_Learning_IsPlayed"));
    EXPECT_TRUE(ReportedDone(*fakes.events, "PickCarrots"));
}
