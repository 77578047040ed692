#include <gtest/gtest.h>

#include <string>

#include "MapScenario.h"
#include "OnboardingChild.h"
#include "Debugging/DeveloperPanel.h"
#include "MiniGames/PickCarrots/Carrot.h"
#include "MiniGames/PickCarrots/LearningCarrotManager.h"
#include "MiniGames/PickCarrots/PickCarrotsConfig.h"
#include "Onboarding/Transition.h"
#include "engine/scene/GameObject.h"

using namespace app;
using namespace app::testing;

namespace {

// Whether the scene's carrot game shows its tutorial's carrot in place of the plain one.
void ExpectTutorialCarrot(bool shown) {
    auto* manager = engine::SceneManager::Current().FindObjectOfType<LearningCarrotManager>(true);
    ASSERT_TRUE(manager && manager->carrot && manager->learningCarrot);
    EXPECT_EQ(manager->learningCarrot->GetGameObject().ActiveSelf(), shown);
    EXPECT_EQ(manager->carrot->GetGameObject().ActiveSelf(), !shown);
}

}  // namespace

// A carrot game started from the map shows its tutorial's carrot only while the tutorial has not been played.
TEST_F(MapScenario, TheCarrotGameShowsTheTutorialCarrotUntilTheTutorialIsPlayed) {
    for (bool tutorialPlayed : {false, true}) {
        SCOPED_TRACE(tutorialPlayed ? "tutorial played" : "tutorial not played");
        fakes.preferences->SetString(LearningCarrotManager::LearningFlagKey, tutorialPlayed ? "true" : "false");
        ASSERT_TRUE(StartGame(MiniGameNames::PickCarrots));
        ExpectTutorialCarrot(!tutorialPlayed);
        ASSERT_TRUE(LeaveForTheMap(MiniGameNames::PickCarrots, 0.5));
    }
}

// The onboarding's carrot game, reached on a first run through the first two slides, always shows the
// tutorial's carrot; closed, it first closes its curtain, then hands back to the onboarding, which goes on
// with its last slide to the map.
TEST(Scenario, TheOnboardingsCarrotGameAlwaysTeachesAndClosesBackIntoTheOnboarding) {
    for (bool tutorialPlayed : {false, true}) {
        SCOPED_TRACE(tutorialPlayed ? "tutorial played" : "tutorial not played");
        engine::TestHost host;
        ApplicationPorts ports;
        FakePorts fakes = FakePorts::Make(ports);
        ports.pointer = std::make_unique<EngineInputPointer>();
        ports.cameras = std::make_unique<MainCameraProvider>();
        fakes.preferences->SetString(LearningCarrotManager::LearningFlagKey, tutorialPlayed ? "true" : "false");
        Application application(host.GetRuntime(), std::move(ports));
        auto& machine = application.Resolve<AppStateMachine>();
        auto& scenes = engine::SceneManager::Current();
        engine::InputScript input(host);
        // The game is closed with the developer panel's game controls, which cover the corner of the close
        // button; the panel adds them when a game starts.
        DeveloperPanel::Create(application.Project());
        ASSERT_TRUE(host.RunUntil(
            [&] {
                return scenes.IsLoaded("PickCarrotsMiniGame") && machine.CurrentState() == ApplicationState::MiniGame &&
                       !machine.IsChanging();
            },
            30.0));
        EXPECT_TRUE(application.Resolve<PickCarrotsConfig>().IsOnboardingConfig());
        ExpectTutorialCarrot(true);

        engine::Ref<Transition> curtain(scenes.GetScene("PickCarrotsMiniGame")->FindObjectOfType<Transition>());
        host.RunFor(1.0);
        input.TapObject("Dev_Close game");
        ASSERT_TRUE(host.RunUntil([&] { return curtain && curtain->IsShovingNow(); }, 5.0))
            << "the curtain closes before the game goes";
        EXPECT_TRUE(scenes.IsLoaded("PickCarrotsMiniGame"));
        ASSERT_TRUE(host.RunUntil([&] { return !scenes.IsLoaded("PickCarrotsMiniGame"); }, 5.0));
        ASSERT_TRUE(host.RunUntil([&] { return machine.CurrentState() == ApplicationState::Onboarding; }, 5.0));
        EXPECT_TRUE(scenes.IsLoaded("Onboarding"));
        EXPECT_TRUE(OnboardingChild(host, machine).ToTheMap(false));
        EXPECT_FALSE(application.Resolve<PickCarrotsConfig>().IsOnboardingConfig());
    }
}
