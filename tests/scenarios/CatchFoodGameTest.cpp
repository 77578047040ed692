#include <gtest/gtest.h>

#include <string>

#include "GiveFiveWatch.h"
#include "UI/Views/GiveFive/GiveFiveView.h"
#include "MapScenario.h"
#include "RecordedEvents.h"
#include "ApplicationStateMachine/AppStateMachine.h"
#include "MiniGames/CatchFood/CatchFoodLearning.h"
#include "MiniGames/CatchFood/CatchFoodMiniGameLifeCycle.h"
#include "MiniGames/CatchFood/CatchableItem.h"
#include "MiniGames/CatchFood/CatcherController.h"
#include "MiniGames/CatchFood/FallingItem.h"
#include "MiniGames/CatchFood/FallingItemsSpawner.h"
#include "MiniGames/RaspberryTreasure/GiftsProgressBar.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/testing/InputScript.h"

using namespace app;
using namespace app::testing;

namespace {

// The gift nearest the bottom that the catcher can still reach, or null.
catch_food::CatchableItem* NextGift(const catch_food::FallingItemsSpawner& spawner, float catcherY) {
    catch_food::CatchableItem* best = nullptr;
    for (auto* child : spawner.GetTransform().Children()) {
        auto* item = child->GetGameObject().GetComponent<catch_food::CatchableItem>();
        if (!item || !item->IsCorrect() || item->IsCaught() || child->GetGameObject().IsDestroying()) continue;
        float y = child->Position().y;
        if (y < catcherY || y > 5.0f) continue;
        if (!best || y < best->GetTransform().Position().y) best = item;
    }
    return best;
}

}  // namespace

// From the map, the child watches the tutorial, then keeps a finger on the screen and slides it under the
// lowest falling gift, stage after stage: four stages in the sea, the reward tapped away, four in space,
// and the final reward takes the child back to the map.
TEST_F(MapScenario, SteerTheCatcherThroughBothWorlds) {
    GiveFiveWatch giveFive(application);
    engine::InputScript input(host);
    auto& scenes = engine::SceneManager::Current();
    ASSERT_TRUE(StartGame(MiniGameNames::CatchFood));
    auto* learning = scenes.FindObjectOfType<catch_food::CatchFoodLearning>();
    auto* catcher = scenes.FindObjectOfType<catch_food::CatcherController>();
    auto* spawner = scenes.FindObjectOfType<catch_food::FallingItemsSpawner>();
    auto* bar = scenes.FindObjectOfType<GiftsProgressBar>();
    ASSERT_TRUE(learning && catcher && spawner && bar);
    ASSERT_TRUE(host.RunUntil([&] { return learning->IsPlaying(); }, 5.0));
    ASSERT_TRUE(host.RunUntil([&] { return !learning->IsPlaying(); }, 10.0));
    EXPECT_EQ(bar->FilledCount(), 2) << "the tutorial's own icon and the gift its catcher slid under";

    const float catcherY = catcher->GetTransform().Position().y;
    bool pressed = false;
    double limit = host.GetTime().time + 400.0;
    while (giveFive.shown.size() < 2 && host.GetTime().time < limit) {
        // The reward between the worlds: the steering finger comes off and taps it away.
        auto* reward = scenes.FindObjectOfType<GiveFiveView>();
        if (giveFive.shown.size() == 1 && reward && reward->CanClose()) {
            if (pressed) input.Release();
            pressed = false;
            input.Tap({960.0f, 540.0f});
            host.RunFrames(1);
            continue;
        }
        catch_food::CatchableItem* gift = NextGift(*spawner, catcherY);
        engine::Vector3 aim{gift ? gift->GetTransform().Position().x : 0.0f, 0.0f, 0.0f};
        engine::Vector2 screen = engine::Camera::Main()->WorldToScreen(aim);
        if (!pressed) {
            input.Press(screen);
            pressed = true;
        } else {
            input.MoveTo(screen);
        }
    }
    if (pressed) input.Release();
    ASSERT_EQ(giveFive.shown.size(), 2u) << "both worlds played within the time";
    EXPECT_EQ(giveFive.shown[0], MiniGameNames::CatchFood);
    EXPECT_EQ(giveFive.shown[1], MiniGameNames::CatchFood);
    ASSERT_TRUE(LeaveThroughTheReward(MiniGameNames::CatchFood));
    EXPECT_EQ(machine.CurrentState(), ApplicationState::MainMenu);
    EXPECT_TRUE(ReportedDone(*fakes.events, "CatchFood"));
}
