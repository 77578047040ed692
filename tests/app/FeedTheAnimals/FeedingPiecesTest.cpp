/*
 * Checks animals, drop areas and fridge slots on their own, without the game's life cycle, drag
 * service or rules. A fixture builds bare animals and items in a scene. One test steps the host's
 * clock through overlapping rig animations. The other places items by position and slot, then
 * feeds an animal that has no rig.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "MiniGames/FeedTheAnimals/Animal.h"
#include "MiniGames/FeedTheAnimals/AnimalsContainer.h"
#include "MiniGames/FeedTheAnimals/FoodItem.h"
#include "MiniGames/FeedTheAnimals/FoodItemsFitter.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/testing/TestHost.h"
#include "BuildPaths.h"

using namespace app;
using namespace app::feed_animals;

namespace {

// Returns the top of each range, so a draw that is compared with one half lands above it and the
// idle that follows a one-shot is known in advance.
struct Above final : IRandomGenerator {
    using IRandomGenerator::Range;
    int Range(int, int maxExclusive) override { return maxExclusive - 1; }
};

struct PiecesFixture {
    // Declared before the scene so that it is constructed before CreateScene runs and destroyed
    // after the other members.
    engine::TestHost host;
    engine::Scene& scene = engine::SceneManager::Current().CreateScene("Pieces");
    Above random;

    // The 4 by 4 box reaches 2 units from the animal on each side. Without a rig skeletonAnimation
    // is left unset, so only the rig test depends on the animation file in the content folder.
    Animal& MakeAnimal(AnimalType type, engine::Vector3 at, bool withRig) {
        auto& o = scene.CreateObject(std::string(ToString(type)));
        o.GetTransform().SetPosition(at);
        auto& animal = o.AddComponent<Animal>();
        animal.Construct(random);
        animal.type = type;
        animal.trigger = &o.AddComponent<engine::BoxCollider2D>(engine::Vector2{4.0f, 4.0f});
        if (withRig) {
            animal.skeletonAnimation = &o.CreateChild("Rig").AddComponent<engine::SkeletonAnimation>(
                engine::SkeletonData::LoadFile(std::filesystem::path(BERRYLAND_CONTENT_DIR) / "anims" / "feed_bear.json"));
        }
        return animal;
    }
    FoodItem& MakeItem(engine::Vector3 at) {
        auto& o = scene.CreateObject("Food");
        o.GetTransform().SetPosition(at);
        return o.AddComponent<FoodItem>();
    }
};

}  // namespace

// A one-shot started during another takes over, and only its own end starts the idle loop (plain idle when
// the draw is above one half).
TEST(Animal, OnlyTheNewestOneShotEndsInTheIdleLoop) {
    PiecesFixture f;
    Animal& bear = f.MakeAnimal(AnimalType::Bear, {}, true);
    auto& rig = *bear.skeletonAnimation;
    bear.PlaySad();
    f.host.RunFor(0.5);
    bear.PlayEat();
    EXPECT_EQ(rig.GetCurrent(0)->AnimationName(), "Right");
    // Half a second of the sad look has already run, so this stops 0.1 s after its full length,
    // when its end would have shown. "Right" has to last longer than that stretch for the next
    // check to hold.
    f.host.RunFor(rig.Duration("Wrong") - 0.5 + 0.1);
    EXPECT_EQ(rig.GetCurrent(0)->AnimationName(), "Right") << "the sad look's end starts nothing";
    f.host.RunFor(rig.Duration("Right"));
    EXPECT_EQ(rig.GetCurrent(0)->AnimationName(), "Idle");
    EXPECT_TRUE(rig.GetCurrent(0)->Loop());
}

// Where items and animals meet: the bear wins where both drop areas hold the item, a full fridge leaves a
// new item where it was made, and a request stays after the animal has eaten while its cloud empties.
TEST(FeedingPieces, DropAreasSlotsAndRequests) {
    PiecesFixture f;
    auto& container = f.scene.CreateObject("Animals").AddComponent<AnimalsContainer>();
    container.bear = &f.MakeAnimal(AnimalType::Bear, {0.0f, 0.0f, 0.0f}, false);
    container.squirrel = &f.MakeAnimal(AnimalType::Squirrel, {3.0f, 0.0f, 0.0f}, false);
    // The bear's box spans x from -2 to 2 and the squirrel's from 1 to 5, so 1.5 lies in both,
    // while 4.5 below lies in the squirrel's alone.
    EXPECT_EQ(container.GetAnimalUnderItem(f.MakeItem({1.5f, 0.0f, 0.0f})), container.bear);
    EXPECT_EQ(container.GetAnimalUnderItem(f.MakeItem({4.5f, 0.0f, 5.0f})), container.squirrel) << "depth is ignored";
    // At y 2.5 the item is above both boxes, which end at 2.
    EXPECT_EQ(container.GetAnimalUnderItem(f.MakeItem({0.0f, 2.5f, 0.0f})), nullptr);

    auto& fitter = f.scene.CreateObject("Fitter").AddComponent<FoodItemsFitter>();
    for (int i = 0; i < 2; ++i) {
        auto& point = f.scene.CreateObject("Slot" + std::to_string(i));
        point.GetTransform().SetPosition({-5.0f, static_cast<float>(i), 0.0f});
        fitter.points.push_back(&point);
    }
    // Two items for two slots, so the fridge is full and fitting the first again finds no free
    // slot but its own.
    std::vector<FoodItem*> active{&f.MakeItem({}), &f.MakeItem({})};
    fitter.FitItems(active);
    fitter.FitItem(*active[0], active);
    EXPECT_EQ(active[0]->GetTransform().Parent(), &fitter.points[0]->GetTransform()) << "an item keeps its own slot";
    FoodItem& extra = f.MakeItem({7.0f, 7.0f, 0.0f});
    // The newcomer joins the list before it is fitted, which makes three items for two slots.
    active.push_back(&extra);
    fitter.FitItem(extra, active);
    EXPECT_EQ(extra.GetTransform().Parent(), nullptr);
    EXPECT_FLOAT_EQ(extra.GetTransform().Position().x, 7.0f);

    FoodData cheese{FoodType::Cheese, true, "", ""};
    Animal& bear = *container.bear;
    EXPECT_FALSE(bear.CurrentRequest());
    bear.SetRequest(cheese);
    bear.PlayEat();
    EXPECT_EQ(bear.CurrentRequest(), FoodType::Cheese);
    EXPECT_TRUE(bear.IsCorrect(FoodType::Cheese));
    // Having a request and asking for it are separate states: after a feed CurrentRequest still
    // holds the old food, so only IsAsking tells that the animal has stopped waiting.
    EXPECT_FALSE(bear.IsAsking());
}
