#include <gtest/gtest.h>

#include <string>

#include "MapScenario.h"
#include "Application/Application.h"
#include "GiveFiveWatch.h"
#include "RecordedEvents.h"
#include "ApplicationStateMachine/AppStateMachine.h"
#include "Cameras/MainCameraProvider.h"
#include "MiniGames/RaspberryTreasure/GiftsProgressBar.h"
#include "MiniGames/RaspberryTreasure/Obstacle.h"
#include "MiniGames/RaspberryTreasure/ObstaclesMover.h"
#include "MiniGames/RaspberryTreasure/ParallaxBackground.h"
#include "MiniGames/RaspberryTreasure/Runner.h"
#include "MiniGames/RaspberryTreasure/RunnerMoveState.h"
#include "Platform/EngineInputPointer.h"
#include "Services/ActivitySelecting/MiniGameSelector.h"
#include "UI/Buttons/CloseMiniGameButton.h"
#include "app/Fakes/FakePlatform.h"
#include "engine/cloud/RecordingEventSink.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/testing/InputScript.h"
#include "engine/testing/TestHost.h"

using namespace app;
using namespace app::testing;

namespace {

// A child who taps once for every obstacle, when it is 2.3 to 2.9 units ahead: far enough to be over it
// before it arrives and down again after it passed.
class JumpingPlayer {
public:
    explicit JumpingPlayer(engine::TestHost& host) : host_(host), input_(host) {}

    // Plays until `done`; returns false when `seconds` of play were not enough.
    template <typename Done>
    bool PlayUntil(Done done, double seconds) {
        double end = host_.GetRuntime().GetTime().time + seconds;
        while (!done()) {
            if (host_.GetRuntime().GetTime().time > end) return false;
            host_.RunFrames(1);
            auto& scenes = engine::SceneManager::Current();
            auto* runner = scenes.FindObjectOfType<Runner>();
            auto* mover = scenes.FindObjectOfType<ObstaclesMover>();
            if (!runner || !mover || !mover->Current()) continue;
            float ahead = mover->Current()->GetTransform().Position().x - runner->GetTransform().Position().x;
            // The pool hands the same obstacle out again: each run is jumped once.
            if (ahead < 0.0f) jumped_ = nullptr;
            if (runner->Blocked() || runner->CurrentState() != static_cast<IRunnerState*>(runner->moveState)) continue;
            if (ahead >= 2.3f && ahead <= 2.9f && mover->Current() != jumped_) {
                jumped_ = mover->Current();
                input_.Tap({960.0f, 540.0f});
            }
        }
        return true;
    }

private:
    engine::TestHost& host_;
    engine::InputScript input_;
    Obstacle* jumped_ = nullptr;
};


}  // namespace

// From the map, both runner games are played through their three stages by jumping every obstacle on
// time: no crash, day, night and day again, the tutorial once (it jumps by itself), the reward for each
// game and back to the map.
TEST_F(MapScenario, JumpThroughBothRunnerGames) {
    GiveFiveWatch giveFive(application);
    JumpingPlayer player(host);

    size_t rewards = 0;
    for (MiniGameNames game : {MiniGameNames::RaspberryTreasure, MiniGameNames::RaspberryTreasure2}) {
        SCOPED_TRACE(std::string(ToString(game)));
        std::string scene = SceneOf(game);
        ASSERT_TRUE(StartGame(game));
        auto& scenes = engine::SceneManager::Current();
        auto* runner = scenes.FindObjectOfType<Runner>();
        auto* bar = scenes.FindObjectOfType<GiftsProgressBar>();
        auto* background = scenes.FindObjectOfType<ParallaxBackground>();
        ASSERT_TRUE(runner && bar && background);
        int crashes = 0;
        bool sawNight = false;
        auto crash = runner->OnStand.Subscribe([&] { ++crashes; });
        auto filled = bar->OnFilled.Subscribe([&] { sawNight = sawNight || background->IsNight(); });

        ASSERT_TRUE(player.PlayUntil([&] { return giveFive.shown.size() > rewards; }, 600.0));
        ++rewards;
        EXPECT_EQ(giveFive.shown.back(), game);
        auto* close = scenes.FindObjectOfType<CloseMiniGameButton>(true);
        ASSERT_TRUE(close);
        EXPECT_FALSE(close->GetGameObject().ActiveInHierarchy()) << "the close button goes once the game is won";
        EXPECT_EQ(crashes, 0);
        EXPECT_TRUE(sawNight) << "stage 2 is played at night";
        EXPECT_FALSE(background->IsNight()) << "and stage 3 by day";

        crash.Reset();
        filled.Reset();
        ASSERT_TRUE(LeaveThroughTheReward(scene));
        EXPECT_EQ(machine.CurrentState(), ApplicationState::MainMenu);
        EXPECT_EQ(fakes.preferences->GetString("RaspberryTreasure_Learning_IsPlayed"), "true");
        EXPECT_TRUE(HasEvent(*fakes.events, "interactive_game_action", "state", "done", ToString(game)));
        EXPECT_TRUE(HasEvent(*fakes.events, "fb_mobile_level_achieved", "level", ToString(game), ToString(game)));
    }
}
