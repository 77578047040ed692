#include <gtest/gtest.h>

#include <string>

#include "MapScenario.h"
#include "Debugging/DeveloperPanel.h"
#include "MiniGames/PickCarrots/Carrot.h"
#include "MiniGames/PickCarrots/LearningCarrotManager.h"
#include "MiniGames/PickCarrots/PickCarrotsConfig.h"
#include "Onboarding/Transition.h"
#include "Services/ActivitySelecting/MiniGamePlayer.h"
#include "engine/scene/GameObject.h"

using namespace app;
using namespace app::testing;

// The carrot game shows its tutorial's carrot exactly when the tutorial runs: always in the onboarding's
// game, in a normal game only while the tutorial has not been played. The onboarding's game, closed, first
// closes its curtain and then hands back to where it was started from.
TEST_F(MapScenario, TheCarrotGameShowsTheTutorialCarrotByModeAndTheOnboardingGameClosesBehindItsCurtain) {
    struct Case {
        bool onboarding;
        bool tutorialPlayed;
        bool tutorialCarrot;
    };
    auto& config = application.Resolve<PickCarrotsConfig>();
    for (Case c : {Case{false, false, true}, Case{false, true, false}, Case{true, false, true},
                   Case{true, true, true}}) {
        SCOPED_TRACE(std::string(c.onboarding ? "onboarding" : "normal") +
                     (c.tutorialPlayed ? ", tutorial played" : ", tutorial not played"));
        fakes.preferences->SetString(LearningCarrotManager::LearningFlagKey, c.tutorialPlayed ? "true" : "false");
        if (c.onboarding) {
            // The onboarding's game is closed with the developer panel's game controls. The panel covers the
            // corner of the close button, so it comes only for these games.
            if (!Scenes().FindObject("DeveloperPanel")) DeveloperPanel::Create(application.Project());
            config.SetOnboarding();
            application.Resolve<MiniGamePlayer>().PlayMiniGameCartoonPart(MiniGameNames::PickCarrots).Forget();
            ASSERT_TRUE(GameRuns(MiniGameNames::PickCarrots, 5.0));
        } else {
            config.SetDefault();
            ASSERT_TRUE(StartGame(MiniGameNames::PickCarrots));
        }
        auto* manager = Scenes().FindObjectOfType<LearningCarrotManager>(true);
        ASSERT_TRUE(manager && manager->carrot && manager->learningCarrot);
        EXPECT_EQ(manager->learningCarrot->GetGameObject().ActiveSelf(), c.tutorialCarrot);
        EXPECT_EQ(manager->carrot->GetGameObject().ActiveSelf(), !c.tutorialCarrot);

        if (!c.onboarding) {
            ASSERT_TRUE(LeaveForTheMap(MiniGameNames::PickCarrots, 0.5));
            continue;
        }
        engine::Ref<Transition> curtain(Scenes().FindObjectOfType<Transition>());
        host.RunFor(1.0);
        input.TapObject("Dev_Close game");
        ASSERT_TRUE(host.RunUntil([&] { return curtain && curtain->IsShovingNow(); }, 5.0))
            << "the curtain closes before the game goes";
        EXPECT_TRUE(Scenes().IsLoaded("PickCarrotsMiniGame"));
        ASSERT_TRUE(host.RunUntil([&] { return !Scenes().IsLoaded("PickCarrotsMiniGame"); }, 5.0));
        EXPECT_TRUE(Settled(ApplicationState::MainMenu, 5.0));
    }
    config.SetDefault();
}
