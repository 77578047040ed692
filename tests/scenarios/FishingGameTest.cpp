/*
 * Plays the fishing game from the map to its reward through simulated taps. The sea supplies the
 * fish, the customer the wanted type, and the bar's filled count is the measure of progress that
 * each step waits on. The tutorial has to finish its catch before the loop starts, so the loop
 * begins from a count of one.
 */
#include <gtest/gtest.h>

#include <string>

#include "GiveFiveWatch.h"
#include "MapScenario.h"
#include "RecordedEvents.h"
#include "ApplicationStateMachine/AppStateMachine.h"
#include "MiniGames/Fishing/Customer.h"
#include "MiniGames/Fishing/Fish.h"
#include "MiniGames/Fishing/FishesProgressBar.h"
#include "MiniGames/Fishing/Sea.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/testing/InputScript.h"

using namespace app;
using namespace app::testing;

namespace {

// Returns the first fish whose match with the customer's wish equals the flag: true finds a wanted
// fish, false one of another type. Null when the sea has none.
fishing::Fish* FishOf(const fishing::Sea& sea, const fishing::Customer& customer, bool wanted) {
    for (auto* fish : sea.Fishes()) {
        if ((fish->FishType() == customer.WantedFish()) == wanted) return fish;
    }
    return nullptr;
}

}  // namespace

// From the map, a first-time child watches the tutorial catch a fish, taps a wrong fish once, then taps the
// fish the customer asks for each time the bubble shows it, until the bar is full and the reward comes.
TEST_F(MapScenario, CatchEveryFishTheCustomerAsksFor) {
    GiveFiveWatch giveFive(application);
    engine::InputScript input(host);
    auto& scenes = engine::SceneManager::Current();
    ASSERT_TRUE(StartGame(MiniGameNames::Fishing));
    auto* sea = scenes.FindObjectOfType<fishing::Sea>();
    auto* customer = scenes.FindObjectOfType<fishing::Customer>();
    auto* bar = scenes.FindObjectOfType<fishing::FishesProgressBar>();
    ASSERT_TRUE(sea && customer && bar && customer->bubbles);
    ASSERT_TRUE(host.RunUntil([&] { return bar->FilledCount() == 1; }, 15.0)) << "the tutorial's catch";

    // The taps below use FishOf's result without a null check, so this wait must come first. It
    // needs the bubble at exactly full scale and two fish in the sea, one of them wanted.
    auto wishShown = [&] {
        return customer->bubbles->GetTransform().LocalScale().x == 1.0f && FishOf(*sea, *customer, true) &&
               sea->Fishes().size() == 2;
    };
    bool triedAWrongFish = false;
    while (!bar->IsFilled()) {
        ASSERT_TRUE(host.RunUntil(wishShown, 10.0));
        if (!triedAWrongFish) {
            input.TapWorld(FishOf(*sea, *customer, false)->GetTransform().Position());
            host.RunFor(0.3);
            EXPECT_EQ(bar->FilledCount(), 1) << "a wrong fish is not caught";
            triedAWrongFish = true;
        }
        // Read before the tap so the wait sees exactly one more catch: from 1 it waits for 2.
        int before = bar->FilledCount();
        input.TapWorld(FishOf(*sea, *customer, true)->GetTransform().Position());
        ASSERT_TRUE(host.RunUntil([&] { return bar->FilledCount() == before + 1; }, 10.0));
        host.RunFrames(1);
    }
    ASSERT_TRUE(host.RunUntil([&] { return giveFive.shown.size() == 1; }, 20.0));
    EXPECT_EQ(giveFive.shown.back(), MiniGameNames::Fishing);
    ASSERT_TRUE(LeaveThroughTheReward("FishingMiniGame"));
    EXPECT_EQ(machine.CurrentState(), ApplicationState::MainMenu);
    EXPECT_TRUE(ReportedDone(*fakes.events, "Fishing"));
}
