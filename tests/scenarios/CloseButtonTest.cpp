#include <gtest/gtest.h>

#include <string>

#include "MapScenario.h"
#include "Application/Application.h"
#include "ApplicationStateMachine/AppStateMachine.h"
#include "Cameras/MainCameraProvider.h"
#include "MiniGames/RaspberryTreasure/Runner.h"
#include "MiniGames/RaspberryTreasure/RunnerMoveState.h"
#include "Platform/EngineInputPointer.h"
#include "RecordedEvents.h"
#include "Services/ActivitySelecting/MiniGameSelector.h"
#include "UI/Buttons/CloseMiniGameButton.h"
#include "app/Fakes/FakePlatform.h"
#include "engine/cloud/RecordingEventSink.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/InputScript.h"
#include "engine/testing/TestHost.h"

using namespace app;
using namespace app::testing;

// Every game opened from the map shows the close button once it is under way; the first tap only wakes the
// button (and is no jump for the runner), the second leaves the game for the map with the game's "close"
// report.
TEST_F(MapScenario, TheCloseButtonLeavesEveryGameForTheMap) {
    engine::InputScript input(host);

    for (MiniGameNames game : {MiniGameNames::WhoLivesWhere, MiniGameNames::WhatGrowsWhere,
                               MiniGameNames::PickRaspberries, MiniGameNames::PickCarrots, MiniGameNames::Puzzle,
                               MiniGameNames::Puzzle2, MiniGameNames::PollinationOfFlowers,
                               MiniGameNames::RaspberryTreasure, MiniGameNames::RaspberryTreasure2}) {
        std::string scene = SceneOf(game);
        SCOPED_TRACE(scene);
        ASSERT_TRUE(StartGame(game));
        CloseMiniGameButton* close = nullptr;
        // The curtain opens; the runner's button waits for its slide-in.
        ASSERT_TRUE(host.RunUntil(
            [&] {
                close = engine::SceneManager::Current().FindObjectOfType<CloseMiniGameButton>();
                return close && close->GetGameObject().ActiveInHierarchy();
            },
            5.0));
        host.RunFor(1.0);

        input.TapObject("CloseMiniGameButton");
        host.RunFor(0.5);
        ASSERT_TRUE(engine::SceneManager::Current().IsLoaded(scene)) << "one tap only wakes the button";
        EXPECT_FALSE(close->IsFirstClick());
        if (auto* runner = engine::SceneManager::Current().FindObjectOfType<Runner>()) {
            EXPECT_EQ(runner->CurrentState(), static_cast<IRunnerState*>(runner->moveState)) << "no jump";
        }
        input.TapObject("CloseMiniGameButton");
        ASSERT_TRUE(host.RunUntil([&] { return !engine::SceneManager::Current().IsLoaded(scene); }, 10.0));
        EXPECT_EQ(machine.CurrentState(), ApplicationState::MainMenu);
        EXPECT_TRUE(HasEvent(*fakes.events, "interactive_game_action", "state", "close", ToString(game)));
    }
}
