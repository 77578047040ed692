#include <gtest/gtest.h>

#include <string>

#include "MapScenario.h"
#include "Application/Application.h"
#include "ApplicationStateMachine/AppStateMachine.h"
#include "MiniGames/SelectSide/ObjectForPlacement.h"
#include "MiniGames/SelectSide/ObjectsForPlacementContainer.h"
#include "MiniGames/SelectSide/SelectSideScene.h"
#include "GiveFiveWatch.h"
#include "RecordedEvents.h"
#include "Cameras/MainCameraProvider.h"
#include "Platform/EngineInputPointer.h"
#include "Services/DragAndDrop/DragAndDropService.h"
#include "Services/ActivitySelecting/MiniGameLoopActivity.h"
#include "Services/ActivitySelecting/MiniGamePlayer.h"
#include "Services/ActivitySelecting/MiniGameSelector.h"
#include "Onboarding/Transition.h"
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

// A child who sorts every object of a side-sorting game through the touch input, dropping the first one on
// the wrong side once.
class SortingPlayer {
public:
    SortingPlayer(engine::TestHost& host, Application& application)
        : host_(host), application_(application), input_(host) {}

    ObjectsForPlacementContainer* Container() const {
        return engine::SceneManager::Current().FindObjectOfType<ObjectsForPlacementContainer>();
    }

    ObjectForPlacement* WaitForOffer() {
        ObjectForPlacement* offered = nullptr;
        host_.RunUntil(
            [&] {
                auto* c = Container();
                offered = c ? c->GetActivePlant() : nullptr;
                return offered && !offered->Block() && offered->GetGameObject().ActiveInHierarchy();
            },
            20.0);
        return offered;
    }

    // Where to lift the finger so the object lands in the middle of a side.
    static engine::Vector3 ReleasePoint(bool right) {
        float x = (SelectSideScene::ZoneInnerX + 9.6f) / 2.0f;
        return engine::Vector3{right ? x : -x, 0.0f, 0.0f} - DragAndDropService::FingerOffset;
    }

    // Returns how many of `count` offers came and were sorted.
    int Sort(int count, bool oneWrongDrop) {
        int sorted = 0;
        while (sorted < count) {
            auto* offered = WaitForOffer();
            if (!offered) break;
            bool right = Container()->BelongsToRightSide(*offered);
            std::string name = offered->Name();
            if (oneWrongDrop && sorted == 0) {
                input_.DragObject(name, ReleasePoint(!right));
                host_.RunUntil([&] { return !offered->Block(); }, 10.0);
                EXPECT_TRUE(offered->IsSelected()) << name << " is offered again after the wrong drop";
            }
            input_.DragObject(name, ReleasePoint(right));
            EXPECT_FALSE(offered->IsSelected()) << name << " was not accepted";
            ++sorted;
        }
        return sorted;
    }

private:
    engine::TestHost& host_;
    Application& application_;
    engine::InputScript input_;
};


}  // namespace

// From the map, both side-sorting games are played to their end by dragging each object to its side: one
// wrong drop is sent back with a haptic tap, the tutorial runs once and is remembered, the reward is shown
// for each game and the map comes back.
TEST_F(MapScenario, SortBothSideSortingGamesThroughTheTouchInput) {
    app::testing::GiveFiveWatch giveFive(application);
    SortingPlayer player(host, application);

    for (MiniGameNames game : {MiniGameNames::WhoLivesWhere, MiniGameNames::WhatGrowsWhere}) {
        SCOPED_TRACE(std::string(ToString(game)));
        std::string scene = SceneOf(game);
        fakes.haptics->calls.clear();
        ASSERT_TRUE(StartGame(game));

        EXPECT_EQ(player.Sort(9, true), 9);
        EXPECT_EQ(fakes.haptics->calls, std::vector<std::string>{"Medium"});
        ASSERT_TRUE(host.RunUntil([&] { return giveFive.shown.size() == (game == MiniGameNames::WhoLivesWhere ? 1u : 2u); }, 10.0));
        EXPECT_EQ(giveFive.shown.back(), game);
        EXPECT_EQ(machine.CurrentState(), ApplicationState::MiniGame) << "the reward is still showing";

        ASSERT_TRUE(LeaveThroughTheReward(scene));
        EXPECT_EQ(machine.CurrentState(), ApplicationState::MainMenu);
        EXPECT_EQ(fakes.preferences->GetString(scene.substr(0, scene.size() - 8) + "_Learning_IsPlayed"), "true");
        EXPECT_TRUE(HasEvent(*fakes.events, "interactive_game_action", "state", "done", ToString(game)));
        EXPECT_TRUE(HasEvent(*fakes.events, "fb_mobile_level_achieved", "level", ToString(game), ToString(game)));
    }
    EXPECT_TRUE(engine::SceneManager::Current().IsLoaded("MainMenu"));
}

// Started from the map, a side-sorting game is the first of the random loop: once it is won the curtain
// closes over it, and the loop's next game, another one, opens its own curtain.
TEST_F(MapScenario, ASideSortingGameLeadsIntoTheRandomLoop) {
    auto& scenes = engine::SceneManager::Current();
    SortingPlayer player(host, application);

    application.Resolve<MiniGamePlayer>().PlayMiniGame(MiniGameNames::WhoLivesWhere).Forget();
    ASSERT_TRUE(host.RunUntil([&] { return scenes.IsLoaded("WhoLivesWhereMiniGame"); }, 5.0));
    EXPECT_EQ(player.Sort(9, false), 9);
    engine::Ref<Transition> curtain(scenes.FindObjectOfType<Transition>());
    ASSERT_TRUE(host.RunUntil(
        [&] {
            app::testing::GiveFiveWatch::TapWhenReady();
            return curtain && curtain->IsShovingNow();
        },
        15.0))
        << "the curtain closes after the reward, before the game goes";
    ASSERT_TRUE(host.RunUntil([&] { return !scenes.IsLoaded("WhoLivesWhereMiniGame"); }, 10.0));

    auto& loop = application.Resolve<MiniGameLoopActivity>();
    EXPECT_TRUE(loop.IsLoopActive());
    EXPECT_EQ(loop.GameFinishedCount(), 1);
    MiniGameNames next = application.Resolve<MiniGameSelector>().SelectedMiniGame();
    EXPECT_NE(next, MiniGameNames::WhoLivesWhere);
    std::string nextScene = std::string(ToString(next)) + "MiniGame";
    ASSERT_TRUE(host.RunUntil(
        [&] { return scenes.IsLoaded(nextScene) && machine.CurrentState() == ApplicationState::MiniGame; }, 10.0))
        << nextScene;
    Transition* nextCurtain = scenes.FindObjectOfType<Transition>();
    ASSERT_TRUE(nextCurtain);
    // The runner games set their world up for a second before they open it.
    ASSERT_TRUE(host.RunUntil([&] { return nextCurtain->graphic && nextCurtain->graphic->GetCurrent(0); }, 1.5));
    EXPECT_EQ(nextCurtain->graphic->GetCurrent(0)->AnimationName(), "out") << "a later loop game opens the curtain";
}
