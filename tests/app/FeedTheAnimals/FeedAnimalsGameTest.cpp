#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "MiniGames/FeedTheAnimals/Animal.h"
#include "MiniGames/FeedTheAnimals/AnimalsContainer.h"
#include "MiniGames/FeedTheAnimals/FeedAnimalsGameService.h"
#include "MiniGames/FeedTheAnimals/FeedAnimalsLearning.h"
#include "MiniGames/FeedTheAnimals/FeedAnimalsMiniGameLifeCycle.h"
#include "MiniGames/FeedTheAnimals/FoodConfig.h"
#include "MiniGames/FeedTheAnimals/FoodItem.h"
#include "MiniGames/FeedTheAnimals/FoodItemMover.h"
#include "MiniGames/FeedTheAnimals/FoodItemsContainer.h"
#include "MiniGames/FeedTheAnimals/FoodItemsFactory.h"
#include "MiniGames/FeedTheAnimals/FoodItemsFitter.h"
#include "MiniGames/FeedTheAnimals/FridgeContainer.h"
#include "MiniGames/IHelpHand.h"
#include "Services/DragAndDrop/DragAndDropService.h"
#include "app/Fakes/FakeAudio.h"
#include "app/MiniGames/MiniGameFixture.h"
#include "engine/haptics/RecordingHaptics.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/Transform.h"

using namespace app;
using namespace app::testing;
using namespace app::feed_animals;

namespace {

// Every pick takes the first candidate and every shuffle key is 0, so a game's course is known.
struct FirstPicks final : IRandomGenerator {
    using IRandomGenerator::Range;
    int Range(int minInclusive, int) override { return minInclusive; }
};

struct SilentHand final : IHelpHand {
    engine::Task<> PlaySequence(HelpHandSequence, engine::CancellationToken) override { co_return; }
};

FoodData Food(FoodType type, bool edible) { return {type, edible, "", ""}; }

// The feeding game without pictures: the bear's box around (0, 0), the squirrel's around (6, 0), four
// fridge slots on the left. With the first picks the bear asks for Pizza and the squirrel for Toast; the
// first fridge holds Pizza, Toast, Book (a thing) and Donut; the tutorial feeds the Toast to the squirrel,
// who then asks for the Donut, and Apple fills the freed slot.
struct FeedingFixture : MiniGameFixture {
    engine::DiContainer container;
    FakeAudio audio;
    FakeDevice platformDevice;
    FakePointerInput pointer;
    FakeCameras cameras;
    DragAndDropService drag{platformDevice, pointer, cameras};
    engine::RecordingHaptics haptics;
    SilentHand hand;
    FirstPicks random;
    FoodConfig config;
    AnimalsContainer* animals = nullptr;
    FoodItemsFactory* factory = nullptr;
    FoodItemsContainer* items = nullptr;
    FoodItemsFitter* fitter = nullptr;
    FoodItemMover* mover = nullptr;
    FeedAnimalsLearning* learning = nullptr;
    std::unique_ptr<FridgeContainer> fridge;
    std::unique_ptr<FeedAnimalsGameService> rules;
    std::unique_ptr<FeedAnimalsMiniGameLifeCycle> game;

    Animal& MakeAnimal(AnimalType type, engine::Vector3 at) {
        auto& o = scene.CreateObject(std::string(ToString(type)));
        o.GetTransform().SetPosition(at);
        auto& animal = o.AddComponent<Animal>();
        animal.Construct(random);
        animal.type = type;
        animal.trigger = &o.AddComponent<engine::BoxCollider2D>(engine::Vector2{3.0f, 3.0f});
        return animal;
    }

    explicit FeedingFixture(std::vector<FoodData> foods = {Food(FoodType::Pizza, true), Food(FoodType::Toast, true),
                                                           Food(FoodType::Donut, true), Food(FoodType::Apple, true),
                                                           Food(FoodType::Cookie, true), Food(FoodType::Book, false)})
        : config(std::move(foods)) {
        audio.Bind(container);
        audio.Service();
        auto& animalsObject = scene.CreateObject("Animals");
        animals = &animalsObject.AddComponent<AnimalsContainer>();
        animals->bear = &MakeAnimal(AnimalType::Bear, {0.0f, 0.0f, 0.0f});
        animals->squirrel = &MakeAnimal(AnimalType::Squirrel, {6.0f, 0.0f, 0.0f});
        auto& itemsObject = scene.CreateObject("Items");
        factory = &itemsObject.AddComponent<FoodItemsFactory>();
        items = &itemsObject.AddComponent<FoodItemsContainer>();
        items->Construct(*factory);
        fitter = &scene.CreateObject("Fitter").AddComponent<FoodItemsFitter>();
        for (int i = 0; i < 4; ++i) {
            auto& slot = scene.CreateObject("Slot" + std::to_string(i));
            slot.GetTransform().SetPosition({-6.0f + 2.0f * static_cast<float>(i % 2), i < 2 ? 2.0f : -2.0f, 0.0f});
            fitter->points.push_back(&slot);
        }
        mover = &scene.CreateObject("Mover").AddComponent<FoodItemMover>();
        mover->Construct(drag);
        config.SetFoodItemTemplate([](engine::Scene& s) -> FoodItem& {
            auto& o = s.CreateObject("Food");
            return o.AddComponent<FoodItem>();
        });
        fridge = std::make_unique<FridgeContainer>(*items, *fitter);
        rules = std::make_unique<FeedAnimalsGameService>(config, random);
        learning = &scene.CreateObject("Learning").AddComponent<FeedAnimalsLearning>();
        learning->Construct(saves, hand, audio.Service(), *fridge, *animals);
        learning->helpHandShowDuration = 0.2f;
        game = std::make_unique<FeedAnimalsMiniGameLifeCycle>(machine, giveFive, loop, analytics, transition, *mover,
                                                              *items, *animals, *fridge, *rules, audio.Service(),
                                                              *learning, config, haptics);
        drag.Initialize();
    }
    ~FeedingFixture() {
        game->Dispose();
        drag.Dispose();
    }

    // Started as the scene container starts it; true once the tutorial has ended.
    bool StartGame() {
        game->Initialize();
        return host.RunUntil([&] { return !mover->Block(); }, 10.0);
    }
    FoodItem* InFridge(FoodType type) const {
        for (auto* item : fridge->GetAllItems()) {
            if (item->Data()->Type == type) return item;
        }
        return nullptr;
    }
    std::vector<FoodType> FridgeTypes() const {
        std::vector<FoodType> out;
        for (auto* item : fridge->GetAllItems()) out.push_back(item->Data()->Type);
        return out;
    }
    // A press on the item and the finger lifted so that it lands on `at`.
    void Release(FoodItem& item, engine::Vector3 at) {
        item.OnPointerDown({});
        engine::Vector3 finger = (at - DragAndDropService::FingerOffset) * 100.0f;
        pointer.Set(TouchPhase::Ended, finger.x, finger.y);
        host.RunFrames(2);
        pointer.Clear();
    }
    // Returns once the drop has been handled.
    void DropAt(FoodItem& item, engine::Vector3 at) {
        Release(item, at);
        host.RunUntil([&] { return !mover->Block(); }, 5.0);
    }
    long Played(AudioName name) const {
        return std::count_if(audio.played.begin(), audio.played.end(), [&](const auto& p) { return p.first == name; });
    }
};

const engine::Vector3 Beside{0.0f, 4.0f, 0.0f};
const engine::Vector3 OnBear{0.0f, 0.0f, 0.0f};
const engine::Vector3 OnSquirrel{6.0f, 0.0f, 0.0f};

}  // namespace

// The start: requests, the first fridge and the tutorial's feeding of the squirrel, which counts and brings
// the squirrel's next request; the bear's request stays.
TEST(FeedAnimalsGame, TheTutorialFeedsTheSquirrelOnTheRealFridge) {
    FeedingFixture f;
    ASSERT_TRUE(f.StartGame());
    EXPECT_EQ(f.Played(AudioName::Feed_Squirrel_right), 1);
    EXPECT_EQ(f.animals->Bear().CurrentRequest(), FoodType::Pizza);
    EXPECT_EQ(f.animals->Squirrel().CurrentRequest(), FoodType::Donut);
    EXPECT_EQ(f.rules->UsedEdible().size(), 1u);
    EXPECT_EQ(f.FridgeTypes(), (std::vector<FoodType>{FoodType::Pizza, FoodType::Book, FoodType::Donut, FoodType::Apple}));
    EXPECT_EQ(f.InFridge(FoodType::Apple)->GetTransform().Parent(), &f.fitter->points[1]->GetTransform())
        << "the refill takes the freed slot";
}

// The drop cases: a food beside the animals or on the wrong one is refused once and its next wrong drop is
// carried to the animal asking for it; a food nobody asks for is refused each time; a thing beside the
// animals only glides back; a thing on an animal makes it sick, jumps away and is replaced once.
TEST(FeedAnimalsGame, DropCases) {
    struct Drop {
        FoodType item;
        engine::Vector3 at;
        bool eaten;
    };
    struct Case {
        const char* name;
        std::vector<Drop> drops;
        long softHaptics;
        long wrongSounds;
        long sickSounds;
    };
    const Case cases[] = {
        {"beside, then beside again: carried to the bear",
         {{FoodType::Pizza, Beside, false}, {FoodType::Pizza, Beside, true}}, 1, 0, 0},
        {"on the other animal twice: sad squirrel, then carried to the bear",
         {{FoodType::Pizza, OnSquirrel, false}, {FoodType::Pizza, OnSquirrel, true}}, 1, 1, 0},
        {"nobody asks for it: refused each time",
         {{FoodType::Apple, Beside, false}, {FoodType::Apple, OnBear, false}, {FoodType::Apple, Beside, false}}, 3, 1, 0},
        {"a right drop after a wrong one", {{FoodType::Donut, Beside, false}, {FoodType::Donut, OnSquirrel, true}}, 1, 0, 0},
        {"a thing beside the animals glides back", {{FoodType::Book, Beside, false}}, 0, 0, 0},
        {"a thing on an animal", {{FoodType::Book, OnSquirrel, true}}, 0, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FeedingFixture f;
        ASSERT_TRUE(f.StartGame());
        f.audio.played.clear();
        for (const Drop& drop : c.drops) {
            FoodItem* item = f.InFridge(drop.item);
            ASSERT_TRUE(item);
            engine::Ref<FoodItem> ref(item);
            engine::Vector3 slot = item->GetTransform().Position();
            f.DropAt(*item, drop.at);
            f.host.RunFrames(1);
            EXPECT_EQ(!ref, drop.eaten);
            if (ref) {
                EXPECT_NEAR(ref->GetTransform().Position().x, slot.x, 1e-3f) << "back in its slot";
            }
        }
        EXPECT_EQ(static_cast<long>(f.haptics.calls.size()), c.softHaptics);
        EXPECT_EQ(f.Played(AudioName::Feed_wrong), c.wrongSounds);
        EXPECT_EQ(f.Played(AudioName::Feed_feel_sick), c.sickSounds);
        EXPECT_EQ(f.fridge->Count(), 4) << "topped up after every item that went";
        if (c.sickSounds) {
            EXPECT_FALSE(f.game->TrackedNonEdible()) << "a drop of a thing does not count";
        }
    }
}

// The thing ignored through two food drops is swapped at the second one, before that drop is handled;
// the replacement is a new item even when it is the same kind of thing.
TEST(FeedAnimalsGame, AThingIgnoredForTwoFoodDropsIsSwapped) {
    FeedingFixture f;
    ASSERT_TRUE(f.StartGame());
    FoodItem* book = f.InFridge(FoodType::Book);
    ASSERT_TRUE(book);
    engine::Ref<FoodItem> bookRef(book);
    std::uint64_t bookId = book->Id();
    f.DropAt(*f.InFridge(FoodType::Apple), Beside);
    EXPECT_EQ(f.game->TrackedNonEdible(), bookId);
    EXPECT_EQ(f.game->SkipCounter(), 1);
    long fedBefore = f.Played(AudioName::Feed_Bear_right);
    f.DropAt(*f.InFridge(FoodType::Pizza), OnBear);
    f.host.RunFrames(1);
    EXPECT_FALSE(bookRef) << "swapped";
    EXPECT_EQ(f.Played(AudioName::Feed_Bear_right), fedBefore + 1) << "and the drop was handled after the swap";
    FoodItem* again = f.InFridge(FoodType::Book);
    ASSERT_TRUE(again) << "the chance brought the same kind of thing back";
    EXPECT_NE(again->Id(), bookId);
    EXPECT_FALSE(f.game->TrackedNonEdible());
    EXPECT_EQ(f.game->SkipCounter(), 0);
}

// While a drop is handled a press does nothing, not even the click.
TEST(FeedAnimalsGame, APressWhileADropIsHandledDoesNothing) {
    FeedingFixture f;
    ASSERT_TRUE(f.StartGame());
    FoodItem* pizza = f.InFridge(FoodType::Pizza);
    FoodItem* apple = f.InFridge(FoodType::Apple);
    f.Release(*pizza, OnBear);
    ASSERT_TRUE(f.mover->Block());
    long clicks = f.Played(AudioName::Click);
    apple->OnPointerDown({});
    f.host.RunFrames(2);
    EXPECT_EQ(f.Played(AudioName::Click), clicks);
    EXPECT_EQ(f.drag.Attached(), nullptr);
}

// The last food eaten empties the fridge, and the reward follows a second later; with a list of two foods
// the tutorial eats one and the child the other.
TEST(FeedAnimalsGame, TheLastFoodEndsTheGame) {
    FeedingFixture f({Food(FoodType::Cheese, true), Food(FoodType::Cherry, true), Food(FoodType::Hat, false)});
    ASSERT_TRUE(f.StartGame());
    EXPECT_FALSE(f.animals->Squirrel().IsAsking()) << "no food is left for the squirrel";
    f.Release(*f.InFridge(FoodType::Cheese), OnBear);
    // The flight and the fade take 0.7 s.
    f.host.RunFor(0.8);
    EXPECT_EQ(f.fridge->Count(), 0);
    EXPECT_FALSE(f.animals->Bear().IsAsking());
    EXPECT_EQ(std::count(f.journal.begin(), f.journal.end(), "give five FeedTheAnimals"), 0);
    ASSERT_TRUE(f.host.RunUntil(
        [&] { return std::count(f.journal.begin(), f.journal.end(), "give five FeedTheAnimals") == 1; }, 1.5));
    EXPECT_TRUE(f.mover->Block());
}
