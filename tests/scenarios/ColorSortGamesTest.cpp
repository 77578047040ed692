#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GiveFiveWatch.h"
#include "MapScenario.h"
#include "Services/ActivitySelecting/MiniGameLoopActivity.h"
#include "RecordedEvents.h"
#include "MiniGames/ColorSort/Character.h"
#include "MiniGames/ColorSort/CharactersContainer.h"
#include "MiniGames/ColorSort/ColorItem.h"
#include "MiniGames/ColorSort/ColorItemMover.h"
#include "MiniGames/ColorSort/ColorSortLearning.h"
#include "Services/DragAndDrop/DragAndDropService.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/testing/InputScript.h"

using namespace app;
using namespace app::testing;
using namespace app::color_sort;

namespace {

// A child who sorts a sorting game's items onto their characters through the touch input.
class SortingChild {
public:
    SortingChild(engine::TestHost& host, std::string scene) : host_(host), input_(host), scene_(std::move(scene)) {}

    engine::Scene& Scene() const { return *engine::SceneManager::Current().GetScene(scene_); }
    ColorItemMover& Mover() const { return *Scene().FindObjectsOfType<ColorItemMover>(true).front(); }
    CharactersContainer& Characters() const { return *Scene().FindObjectsOfType<CharactersContainer>(true).front(); }

    // The game's items still standing on their slots, once the game takes a drag.
    std::vector<ColorItem*> WaitForItems() {
        std::vector<ColorItem*> standing;
        host_.RunUntil(
            [&] {
                standing.clear();
                if (Mover().Block() || Characters().Count() == 0) return false;
                for (auto* item : Scene().FindObjectsOfType<ColorItem>()) {
                    if (item->Name().rfind("Item", 0) == 0 && !item->IsTweening()) standing.push_back(item);
                }
                return !standing.empty();
            },
            20.0);
        return standing;
    }

    // Where to lift the finger so the dragged item lands on `at`.
    static engine::Vector3 ReleasePoint(engine::Vector3 at) { return at - DragAndDropService::FingerOffset; }

    void Drop(ColorItem& item, engine::Vector3 at) {
        input_.DragWorld(item.GetTransform().Position(), ReleasePoint(at));
    }

    // Sorts every item of every level; the first drop of the game lands between the characters. Returns
    // how many items were placed.
    int SortEverything(bool oneWrongDrop) {
        int placed = 0;
        bool wrongDone = !oneWrongDrop;
        for (int guard = 0; guard < 200; ++guard) {
            auto standing = WaitForItems();
            if (standing.empty()) break;
            ColorItem& item = *standing.front();
            if (!wrongDone) {
                Drop(item, {0.0f, -1.2f, 0.0f});
                EXPECT_TRUE(host_.RunUntil([&] { return !Mover().Block(); }, 5.0));
                EXPECT_TRUE(item.GetGameObject().ActiveSelf()) << "a refused item goes back to its slot";
                wrongDone = true;
                continue;
            }
            Character& character = Characters().Get(item.Type());
            Drop(item, character.GetTransform().Position());
            EXPECT_TRUE(Mover().Block()) << item.Name() << " is being handled";
            EXPECT_TRUE(host_.RunUntil([&] { return !item.GetGameObject().ActiveSelf(); }, 5.0))
                << item.Name() << " was not taken by its character";
            ++placed;
        }
        return placed;
    }

private:
    engine::TestHost& host_;
    engine::InputScript input_;
    std::string scene_;
};

}  // namespace

// From the map, both sorting entries are played to their reward: the tutorial shows its demonstration at
// each start, every item dragged onto its character is taken, one drop between the characters is shaken
// back with the wrong sound and a soft haptic, both levels are played, and the map comes back.
TEST_F(MapScenario, SortBothSortingGamesThroughTheTouchInput) {
    GiveFiveWatch giveFive(application);
    for (MiniGameNames game : {MiniGameNames::ColorSort, MiniGameNames::SizeSort}) {
        SCOPED_TRACE(std::string(ToString(game)));
        std::string scene = SceneOf(game);
        fakes.haptics->calls.clear();
        size_t rewards = giveFive.shown.size();
        ASSERT_TRUE(StartGame(game));
        SortingChild child(host, scene);
        auto* learning = child.Scene().FindObjectsOfType<ColorSortLearning>(true).front();
        ASSERT_TRUE(host.RunUntil([&] { return learning->colorItems[1]->GetGameObject().ActiveSelf(); }, 2.0))
            << "the tutorial runs at every start";

        // Two levels of three categories and three waves each.
        EXPECT_EQ(child.SortEverything(true), 18);
        EXPECT_EQ(fakes.haptics->calls, std::vector<std::string>{"Soft"});
        ASSERT_TRUE(host.RunUntil([&] { return giveFive.shown.size() == rewards + 1; }, 10.0));
        EXPECT_EQ(giveFive.shown.back(), game);
        ASSERT_TRUE(LeaveThroughTheReward(game));
        EXPECT_EQ(machine.CurrentState(), ApplicationState::MainMenu);
        EXPECT_TRUE(ReportedDone(*fakes.events, ToString(game)));
    }
}

// Leaving the game while the child still holds an item: the scene goes, the drag service lets the item go
// without calling into the gone game, and ending the touch afterwards does nothing.
TEST_F(MapScenario, LeavingTheSortingGameWhileAnItemIsHeld) {
    ASSERT_TRUE(StartGame(MiniGameNames::ColorSort));
    SortingChild child(host, SceneOf(MiniGameNames::ColorSort));
    auto standing = child.WaitForItems();
    ASSERT_FALSE(standing.empty());
    engine::InputScript input(host);
    input.PressWorld(standing.front()->GetTransform().Position());
    input.MoveTo(engine::InputScript::WorldToScreen({0.0f, 0.0f, 0.0f}));
    ASSERT_TRUE(child.Mover().Block()) << "the item is held";
    // As the pause view's map button does: the loop ends, then the map.
    application.Resolve<MiniGameLoopActivity>().ActiveGameLoop(false);
    machine.ChangeState(ApplicationState::MainMenu).Forget();
    ASSERT_TRUE(host.RunUntil([&] { return !engine::SceneManager::Current().IsLoaded(SceneOf(MiniGameNames::ColorSort)); }, 10.0));
    EXPECT_EQ(application.Resolve<DragAndDropService>().Attached(), nullptr);
    // The touch ends by a cancel (as when the app loses focus).
    input.Cancel();
    host.RunFrames(5);
    EXPECT_EQ(machine.CurrentState(), ApplicationState::MainMenu);
}
