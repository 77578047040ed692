#include <gtest/gtest.h>

#include <string>

#include "MapScenario.h"
#include "RecordedEvents.h"
#include "Application/Application.h"
#include "ApplicationStateMachine/AppStateMachine.h"
#include "MiniGames/PickCarrots/PickCarrotsConfig.h"
#include "MiniGames/PickingBase/Bucket.h"
#include "MiniGames/PickingBase/ItemsContainer.h"
#include "MiniGames/PickingBase/PickedItem.h"
#include "GiveFiveWatch.h"
#include "Cameras/MainCameraProvider.h"
#include "Platform/EngineInputPointer.h"
#include "Services/ActivitySelecting/MiniGameSelector.h"
#include "Services/DragAndDrop/DragAndDropService.h"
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

class PickingScenario : public MapScenario {
protected:
    GiveFiveWatch giveFive{application};
    engine::InputScript input{host};

    bool ReportedDone(MiniGameNames game) const { return app::testing::ReportedDone(*fakes.events, ToString(game)); }

    static ItemsContainer* Container() {
        return engine::SceneManager::Current().FindObjectOfType<ItemsContainer>();
    }

    // The next item a child can pick: on the scene, not picked, not blocked, not fading in.
    static PickedItem* NextPickable() {
        auto* c = Container();
        if (!c) return nullptr;
        for (auto* item : c->Items()) {
            if (item->GetGameObject().ActiveInHierarchy() && !item->IsClicked() && !item->Block()) return item;
        }
        return nullptr;
    }

    // Drags every item into the bucket as it becomes pickable, until the game's scene has gone or the
    // reward shows; returns how many it dragged.
    int PickEverything(const std::string& scene, size_t rewardsBefore) {
        int dragged = 0;
        auto* bucket = engine::SceneManager::Current().FindObjectOfType<Bucket>();
        engine::Vector3 into = bucket->GetTransform().Position() - DragAndDropService::FingerOffset;
        while (engine::SceneManager::Current().IsLoaded(scene) && giveFive.shown.size() == rewardsBefore) {
            PickedItem* item = nullptr;
            bool found = host.RunUntil(
                [&] {
                    item = NextPickable();
                    return item || !engine::SceneManager::Current().IsLoaded(scene) ||
                           giveFive.shown.size() != rewardsBefore;
                },
                20.0);
            if (!found || !item) break;
            std::string name = item->Name();
            input.DragObject(name, into);
            EXPECT_TRUE(item->IsClicked()) << name << " was not picked up by the drag";
            ++dragged;
        }
        return dragged;
    }
};

}  // namespace

// From the map, the raspberry game is played through its three stages by dragging every berry into the
// bucket (the tutorial's berry counts in the first), and the carrot game by pulling every carrot: each
// ends with the reward and the map comes back; both tutorials are remembered.
TEST_F(PickingScenario, PickEveryItemInBothPickingGames) {
    struct Case {
        MiniGameNames game;
        int fewest, most;
    };
    // Ten berries in three stages, of which the tutorial may carry its berry in the first unless the child
    // is quicker; nine carrots beside the tutorial's.
    for (Case c : {Case{MiniGameNames::PickRaspberries, 29, 30}, Case{MiniGameNames::PickCarrots, 9, 9}}) {
        SCOPED_TRACE(std::string(ToString(c.game)));
        std::string scene = SceneOf(c.game);
        size_t rewards = giveFive.shown.size();
        ASSERT_TRUE(StartGame(c.game));
        int drags = PickEverything(scene, rewards);
        EXPECT_GE(drags, c.fewest);
        EXPECT_LE(drags, c.most);
        ASSERT_TRUE(host.RunUntil([&] { return giveFive.shown.size() == rewards + 1; }, 15.0));
        EXPECT_EQ(giveFive.shown.back(), c.game);
        ASSERT_TRUE(LeaveThroughTheReward(scene));
        EXPECT_EQ(machine.CurrentState(), ApplicationState::MainMenu);
        EXPECT_EQ(fakes.preferences->GetString(std::string(ToString(c.game)) + "_Learning_IsPlayed"), "true");
        EXPECT_TRUE(ReportedDone(c.game));
    }
}

// The onboarding's carrot game: three carrots are offered, the demonstrated one does not count, and after
// the third pick the game hands back without the reward view and without storing the tutorial flag.
TEST_F(PickingScenario, TheOnboardingCarrotGameEndsAfterThreeCarrotsWithoutTheReward) {
    auto& config = application.Resolve<PickCarrotsConfig>();
    config.SetOnboarding();
    ASSERT_TRUE(StartGame(MiniGameNames::PickCarrots));
    host.RunFrames(2);
    int shown = 0;
    for (auto* item : PickingScenario::Container()->Items()) {
        shown += item->GetGameObject().ActiveInHierarchy();
        EXPECT_FALSE(item->Name() == "Carrot (9)" && item->GetGameObject().ActiveInHierarchy());
    }
    EXPECT_EQ(shown, 3);

    EXPECT_EQ(PickEverything("PickCarrotsMiniGame", 0), 3);
    ASSERT_TRUE(host.RunUntil([&] { return !engine::SceneManager::Current().IsLoaded("PickCarrotsMiniGame"); },
                                10.0));
    config.SetDefault();
    EXPECT_TRUE(giveFive.shown.empty());
    EXPECT_EQ(machine.CurrentState(), ApplicationState::MainMenu);
    EXPECT_FALSE(fakes.preferences->HasKey("PickCarrots_Learning_IsPlayed"));
    EXPECT_TRUE(ReportedDone(MiniGameNames::PickCarrots));
}
