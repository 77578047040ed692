/*
 * Plays the leaf game from the map to its reward, tapping one falling leaf at a time. Leaves are
 * looked up through the factory's moving lines, and the progress bar decides when the loop ends.
 * The tutorial must be over first, because its leaf leaves the bar empty and the final tap count
 * relies on that.
 */
#include <gtest/gtest.h>

#include <string>

#include "GiveFiveWatch.h"
#include "MapScenario.h"
#include "RecordedEvents.h"
#include "ApplicationStateMachine/AppStateMachine.h"
#include "MiniGames/GrabTheLeaves/GrabTheLeavesLearning.h"
#include "MiniGames/GrabTheLeaves/Leaf.h"
#include "MiniGames/GrabTheLeaves/LeavesFactory.h"
#include "MiniGames/GrabTheLeaves/LeavesProgressBar.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/testing/InputScript.h"

using namespace app;
using namespace app::testing;

// From the map, a first-time child watches the tutorial collect a leaf (which does not count), then taps
// falling leaves, each once it is well inside the pond's view, until the bar is full and the reward comes.
TEST_F(MapScenario, GrabFallingLeavesUntilTheBarIsFull) {
    GiveFiveWatch giveFive(application);
    engine::InputScript input(host);
    auto& scenes = engine::SceneManager::Current();
    ASSERT_TRUE(StartGame(MiniGameNames::GrabTheLeaves));
    auto* factory = scenes.FindObjectOfType<grab_the_leaves::LeavesFactory>();
    auto* bar = scenes.FindObjectOfType<grab_the_leaves::LeavesProgressBar>();
    auto* learning = scenes.FindObjectOfType<grab_the_leaves::GrabTheLeavesLearning>();
    ASSERT_TRUE(factory && bar && learning);
    // Waiting for the start first matters: the next wait, for the tutorial to end, would pass at
    // once if it had not begun yet.
    ASSERT_TRUE(host.RunUntil([&] { return learning->IsPlaying(); }, 5.0));
    ASSERT_TRUE(host.RunUntil([&] { return !learning->IsPlaying(); }, 10.0)) << "the tutorial's leaf arrives";
    EXPECT_EQ(bar->UnFilledIconsCount(), static_cast<int>(bar->icons.size())) << "the tutorial's leaf does not count";

    // A line may hold no leaf, and a clicked one is skipped so no leaf is tapped twice. Only a
    // height below 2 qualifies: a leaf at 2.5 has to fall further first.
    auto tappable = [&]() -> grab_the_leaves::Leaf* {
        for (const auto& line : factory->movingLines) {
            grab_the_leaves::Leaf* leaf = line.leaf.Get();
            if (leaf && !leaf->IsClicked() && leaf->GetTransform().Position().y < 2.0f) return leaf;
        }
        return nullptr;
    };
    int taps = 0;
    while (!bar->IsFilled()) {
        ASSERT_TRUE(host.RunUntil([&] { return tappable() != nullptr; }, 10.0));
        // No frame runs between the wait and this second lookup, so it still finds a leaf.
        grab_the_leaves::Leaf* leaf = tappable();
        input.TapWorld(leaf->GetTransform().Position());
        ASSERT_TRUE(leaf->IsClicked()) << "tap " << taps;
        ++taps;
    }
    // One tap per icon. A bar that filled later than the tap could let the loop take an extra
    // leaf, and this would fail.
    EXPECT_EQ(taps, static_cast<int>(bar->icons.size()));
    ASSERT_TRUE(host.RunUntil([&] { return giveFive.shown.size() == 1; }, 20.0));
    EXPECT_EQ(giveFive.shown.back(), MiniGameNames::GrabTheLeaves);
    ASSERT_TRUE(LeaveThroughTheReward("GrabTheLeavesMiniGame"));
    EXPECT_EQ(machine.CurrentState(), ApplicationState::MainMenu);
    EXPECT_TRUE(ReportedDone(*fakes.events, "GrabTheLeaves"));
}
