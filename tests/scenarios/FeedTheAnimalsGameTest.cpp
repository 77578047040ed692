#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "GiveFiveWatch.h"
#include "MapScenario.h"
#include "Services/ActivitySelecting/MiniGameLoopActivity.h"
#include "RecordedEvents.h"
#include "MiniGames/FeedTheAnimals/Animal.h"
#include "MiniGames/FeedTheAnimals/AnimalsContainer.h"
#include "MiniGames/FeedTheAnimals/FoodItem.h"
#include "MiniGames/FeedTheAnimals/FoodItemMover.h"
#include "Services/Audio/AudioService.h"
#include "Services/DragAndDrop/DragAndDropService.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/testing/InputScript.h"

using namespace app;
using namespace app::testing;
using namespace app::feed_animals;

namespace {

// A child who feeds the animals through the touch input.
class FeedingChild {
public:
    FeedingChild(engine::TestHost& host, std::string scene) : host_(host), input_(host), scene_(std::move(scene)) {}

    engine::Scene& Scene() const { return *engine::SceneManager::Current().GetScene(scene_); }
    FoodItemMover& Mover() const { return *Scene().FindObjectsOfType<FoodItemMover>(true).front(); }
    AnimalsContainer& Animals() const { return *Scene().FindObjectsOfType<AnimalsContainer>(true).front(); }

    std::vector<FoodItem*> Fridge() const {
        std::vector<FoodItem*> items;
        for (auto* item : Scene().FindObjectsOfType<FoodItem>()) {
            if (!item->GetGameObject().IsDestroying()) items.push_back(item);
        }
        return items;
    }
    // True once the game takes a drag again.
    bool WaitUntilFree() {
        return host_.RunUntil([&] { return !Mover().Block() && !Fridge().empty(); }, 10.0);
    }
    FoodItem* Find(bool edible, std::optional<FoodType> type = std::nullopt) const {
        for (auto* item : Fridge()) {
            if (item->Data()->IsEdible == edible && (!type || item->Data()->Type == *type)) return item;
        }
        return nullptr;
    }
    void Drop(FoodItem& item, engine::Vector3 at) {
        input_.DragWorld(item.GetTransform().Position(), at - DragAndDropService::FingerOffset);
    }
    void DropOn(FoodItem& item, Animal& animal) { Drop(item, animal.GetTransform().Position()); }

    // Feeds whatever is asked for until nobody asks; returns the number of feedings.
    int FeedEverything() {
        int fed = 0;
        for (int guard = 0; guard < 40 && WaitUntilFree(); ++guard) {
            Animal* asking = nullptr;
            FoodItem* food = nullptr;
            for (Animal* animal : {&Animals().Bear(), &Animals().Squirrel()}) {
                if (!animal->IsAsking()) continue;
                if (FoodItem* f = Find(true, animal->CurrentRequest())) {
                    asking = animal;
                    food = f;
                    break;
                }
            }
            if (!food) break;
            engine::Ref<FoodItem> dropped(food);
            DropOn(*food, *asking);
            EXPECT_TRUE(host_.RunUntil([&] { return !dropped; }, 3.0)) << "the asked-for food is eaten";
            ++fed;
        }
        return fed;
    }

private:
    engine::TestHost& host_;
    engine::InputScript input_;
    std::string scene_;
};

}  // namespace

// From the map, the feeding game is played to its reward: the tutorial feeds the squirrel first, a thing
// that is not food dropped on the bear makes it feel sick and jumps away, a food dropped beside the animals
// is shaken back with a soft haptic, every other food is fed to the animal asking for it, and once every
// food of the list has been eaten the reward comes and the map comes back.
TEST_F(MapScenario, FeedTheAnimalsThroughTheTouchInput) {
    GiveFiveWatch giveFive(application);
    std::vector<AudioName> sounds;
    auto soundsSub = application.Resolve<AudioService>().OnPlayRequested.Subscribe(
        [&](AudioName name, SoundSource) { sounds.push_back(name); });
    auto count = [&](AudioName name) { return std::count(sounds.begin(), sounds.end(), name); };

    ASSERT_TRUE(StartGame(MiniGameNames::FeedTheAnimals));
    FeedingChild child(host, SceneOf(MiniGameNames::FeedTheAnimals));
    ASSERT_TRUE(child.WaitUntilFree());
    EXPECT_EQ(count(AudioName::Feed_Squirrel_right), 1) << "the tutorial fed the squirrel";
    EXPECT_EQ(child.Fridge().size(), 4u);

    FoodItem* thing = child.Find(false);
    ASSERT_TRUE(thing) << "the first fridge holds one thing that is not food";
    engine::Ref<FoodItem> jumped(thing);
    child.DropOn(*thing, child.Animals().Bear());
    ASSERT_TRUE(host.RunUntil([&] { return !jumped; }, 3.0)) << "it jumped away";
    EXPECT_EQ(count(AudioName::Feed_feel_sick), 1);
    ASSERT_TRUE(child.WaitUntilFree());
    EXPECT_EQ(child.Fridge().size(), 4u) << "the fridge was topped up";

    FoodItem* food = child.Find(true, child.Animals().Bear().CurrentRequest());
    ASSERT_TRUE(food);
    engine::Vector3 slot = food->GetTransform().Position();
    child.Drop(*food, {-2.8f, 3.5f, 0.0f});
    ASSERT_TRUE(child.WaitUntilFree());
    EXPECT_NEAR(food->GetTransform().Position().x, slot.x, 1e-3f) << "a food dropped beside the animals goes back";
    EXPECT_EQ(fakes.haptics->calls, std::vector<std::string>{"Soft"});

    int fed = child.FeedEverything();
    EXPECT_EQ(fed + 1, 12) << "every food of the list is eaten once, the first by the tutorial";
    ASSERT_TRUE(host.RunUntil([&] { return giveFive.shown.size() == 1; }, 5.0));
    EXPECT_EQ(giveFive.shown.back(), MiniGameNames::FeedTheAnimals);
    EXPECT_TRUE(child.Fridge().empty()) << "the fridge empties at the end";
    EXPECT_EQ(fakes.haptics->calls.size(), 1u);
    ASSERT_TRUE(LeaveThroughTheReward(MiniGameNames::FeedTheAnimals));
    EXPECT_EQ(machine.CurrentState(), ApplicationState::MainMenu);
    EXPECT_TRUE(ReportedDone(*fakes.events, "FeedTheAnimals"));
}

// Leaving the game while the child holds a food and while an animal's sound plays: the scene goes, the
// item is let go without calling into the gone game, and ending the touch afterwards does nothing.
TEST_F(MapScenario, LeavingTheFeedingGameWhileAFoodIsHeld) {
    ASSERT_TRUE(StartGame(MiniGameNames::FeedTheAnimals));
    FeedingChild child(host, SceneOf(MiniGameNames::FeedTheAnimals));
    ASSERT_TRUE(child.WaitUntilFree());
    FoodItem* food = child.Find(true);
    ASSERT_TRUE(food);
    engine::InputScript input(host);
    input.PressWorld(food->GetTransform().Position());
    input.MoveTo(engine::InputScript::WorldToScreen({3.0f, 3.0f, 0.0f}));
    ASSERT_TRUE(child.Mover().Block()) << "the food is held";
    // As the pause view's map button does: the loop ends, then the map.
    application.Resolve<MiniGameLoopActivity>().ActiveGameLoop(false);
    machine.ChangeState(ApplicationState::MainMenu).Forget();
    ASSERT_TRUE(host.RunUntil(
        [&] { return !engine::SceneManager::Current().IsLoaded(SceneOf(MiniGameNames::FeedTheAnimals)); }, 10.0));
    EXPECT_EQ(application.Resolve<DragAndDropService>().Attached(), nullptr);
    // The touch ends by a cancel (as when the app loses focus).
    input.Cancel();
    host.RunFrames(5);
    EXPECT_EQ(machine.CurrentState(), ApplicationState::MainMenu);
}
