/*
 * Builds a scene with a catcher, a spawner, a progress bar, a background and a tutorial, joined
 * through one container, so tests can play the catching game without its real assets except the
 * two rigs. The constructor only lays out the pieces; Start makes the life cycle over them, and
 * FinishTutorial also calls Start when a test has not. Tests then move items into the basket with
 * Catch or CatchNext and read the outcome from the journal, the event counters and the bar's
 * icons. Tests of single pieces can leave the game unstarted and drive the spawner or catcher
 * directly.
 */
#pragma once
#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "BuildPaths.h"
#include "MiniGames/CatchFood/BackgroundController.h"
#include "MiniGames/CatchFood/CatchFoodGameService.h"
#include "MiniGames/CatchFood/CatchFoodLearning.h"
#include "MiniGames/CatchFood/CatchFoodMiniGameLifeCycle.h"
#include "MiniGames/CatchFood/CatchableItem.h"
#include "MiniGames/CatchFood/CatcherController.h"
#include "MiniGames/CatchFood/CatcherVisualController.h"
#include "MiniGames/CatchFood/FallingItem.h"
#include "MiniGames/CatchFood/FallingItemsSpawner.h"
#include "MiniGames/MiniGameSceneKit.h"
#include "MiniGames/RaspberryTreasure/GiftIconTemplate.h"
#include "MiniGames/RaspberryTreasure/GiftsProgressBar.h"
#include "MiniGames/RaspberryTreasure/ProgressBarIconRunner.h"
#include "MiniGames/RaspberryTreasure/RaspberryTreasureGift.h"
#include "Services/ActivitySelecting/SeededRandomGenerator.h"
#include "app/Fakes/RecordingHelpHand.h"
#include "app/MiniGames/MiniGameFixture.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/haptics/RecordingHaptics.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"

namespace app::testing {

// The defaults leave one icon to win after the tutorial, which claims two of three. Six wrong
// pictures give indices 0 to 5, so both full-size ones and the smaller ones from 4 up occur. As an
// aggregate it lets a test change one value by name, as in {.wrongPictures = 1}.
struct CatchSettings {
    int icons = 3;
    uint32_t seed = 5;
    int wrongPictures = 6;
};

// The sprite carries a name and no image, which is enough because the tests tell pictures apart by
// name.
inline engine::Sprite Named(const std::string& name) {
    engine::Sprite s;
    s.SetName(name);
    return s;
}

// The catching game's pieces laid out as in its scene (catcher at y -3.3 with its basket's mouth on top,
// items spawned at y 6, a bar of `icons` icons, the catcher's own rig), with recorded sounds, haptics and
// hands and a seeded generator. Wrong pictures are "P<i>_Default" with "P<i>_Wrong" partners; the worlds'
// looks are named "<part>Sea" / "<part>Space". Nothing starts until Start.
struct CatchFixture : MiniGameFixture {
    // Shared because the scene is handed the owner too. It must stay declared before the reference
    // below, which is initialised from it.
    std::shared_ptr<engine::DiContainer> containerOwner = std::make_shared<engine::DiContainer>();
    engine::DiContainer& container = *containerOwner;
    engine::RecordingHaptics haptics;
    RecordingHelpHand hand;
    SeededRandomGenerator random;
    catch_food::CatchFoodGameService service;
    catch_food::CatcherController* catcher = nullptr;
    catch_food::CatcherVisualController* visual = nullptr;
    catch_food::FallingItemsSpawner* spawner = nullptr;
    catch_food::BackgroundController* background = nullptr;
    catch_food::CatchFoodLearning* learning = nullptr;
    GiftsProgressBar* bar = nullptr;
    // Null until Start; the destructor and FinishTutorial both test for that.
    std::unique_ptr<catch_food::CatchFoodMiniGameLifeCycle> game;
    // Totals since construction, never reset here, so a test spanning several stages compares them
    // with values it saved earlier.
    int takeAll = 0, filled = 0;
    // The handlers kept here capture this, so the fixture must stay at one address. Being declared
    // last, the list is destroyed before the counters its handlers change.
    std::vector<engine::Subscription> subs;

    CatchFixture() : CatchFixture(CatchSettings{}) {}
    explicit CatchFixture(CatchSettings s) : random(s.seed) {
        container.BindInstance<ISoundPlayer>(sounds);
        container.BindInstance<engine::IHaptics>(haptics);
        container.BindInstance<IHelpHand>(hand);
        container.BindInstance<ISaveLoadService>(saves);
        container.BindInstance<IRandomGenerator>(random);
        scene.SetContainer(containerOwner);
        // Lasts until the constructor returns, so it covers the components added below; the
        // services above are bound before it opens.
        engine::SceneManager::ConstructionScope scope(&container);
        MiniGameSceneKit::AddCamera(scene);
        auto& root = scene.CreateObject("Gameplay");

        auto& catcherObject = root.CreateChild("Catcher");
        catcherObject.GetTransform().SetPosition({0.0f, -3.3f, 0.0f});
        auto& collider = catcherObject.AddComponent<engine::BoxCollider2D>(engine::Vector2{2.2f, 0.8f});
        // Puts the mouth's centre at world y -2.75 (-3.3 + 0.55). Catch places items 0.7 above the
        // catcher's origin, only 0.15 from this centre; moving one means checking the other.
        collider.SetOffset({0.0f, 0.55f});
        collider.SetTrigger(true);
        catcher = &catcherObject.AddComponent<catch_food::CatcherController>();
        auto& skeleton = catcherObject.CreateChild("Rig").AddComponent<engine::SkeletonAnimation>();
        skeleton.SetSkeletonData(
            engine::SkeletonData::LoadFile(std::filesystem::path(BERRYLAND_CONTENT_DIR) / "anims" / "catcher.json"));
        catcher->skeletonAnimation = &skeleton;
        visual = &catcherObject.AddComponent<catch_food::CatcherVisualController>();
        visual->skeleton = &skeleton;
        // Sea first, then space, the same order as the background sprites below.
        visual->bodies = {Named("BodySea"), Named("BodySpace")};
        catcher->visualController = visual;
        container.BindInstance(*catcher);

        auto& spawnerObject = root.CreateChild("Spawner");
        spawner = &spawnerObject.AddComponent<catch_food::FallingItemsSpawner>();
        spawner->spawnY = &root.CreateChild("SpawnY");
        spawner->spawnY->GetTransform().SetPosition({0.0f, 6.0f, 0.0f});
        std::vector<engine::Sprite> pictures, wrong;
        // Both names of a pair share the index and differ only in "Default" against "Wrong", since
        // an item finds its wrong picture by replacing that word: P2_Default leads to P2_Wrong.
        for (int i = 0; i < s.wrongPictures; ++i) {
            pictures.push_back(Named("P" + std::to_string(i) + "_Default"));
            wrong.push_back(Named("P" + std::to_string(i) + "_Wrong"));
        }
        // Both worlds get the same three templates. The last is a decoy: the spawner should take
        // the first wrong template, so a test fails if "Unused_Default" ever appears.
        for (auto* templates : {&spawner->seaTemplates, &spawner->spaceTemplates}) {
            *templates = {WrongTemplate(pictures, wrong), GiftTemplate(), WrongTemplate({Named("Unused_Default")}, {})};
        }
        container.BindInstance(*spawner);

        auto& barObject = root.CreateChild("Bar");
        barObject.GetTransform().SetPosition({0.0f, 4.6f, 0.0f});
        bar = &barObject.AddComponent<GiftsProgressBar>();
        bar->maxGifts = s.icons;
        auto rig = GiftIconTemplate::LoadRig();
        bar->iconTemplate1 = GiftIconTemplate::Make(rig, 1);
        bar->iconTemplate2 = GiftIconTemplate::Make(rig, 2);
        container.BindInstance(*bar);
        subs.push_back(bar->OnTakeAllGifts.Subscribe([this] { ++takeAll; }));
        subs.push_back(bar->OnFilled.Subscribe([this] { ++filled; }));

        auto& backgroundObject = root.CreateChild("Background");
        background = &backgroundObject.AddComponent<catch_food::BackgroundController>();
        background->backgroundRenderer = &backgroundObject.AddComponent<engine::SpriteRenderer>();
        background->backgroundRenderer->SetSprite(Named("BackgroundSea"));
        background->backgroundSprites = {Named("BackgroundSea"), Named("BackgroundSpace")};
        background->seaAnimation = &root.CreateChild("SeaWeed");

        learning = &root.CreateChild("Learning").AddComponent<catch_food::CatchFoodLearning>();
    }

    // The life cycle refers to the fixture's members, so it is disposed while they all still
    // exist. A fixture that was never started has nothing to dispose.
    ~CatchFixture() {
        if (game) game->Dispose();
    }

    // The leading true must agree with the flag given to MakeItem. A gift gets a giftView but no
    // spriteRenderer, so tests check IsCorrect before reading either.
    static catch_food::FallingItemsSpawner::ItemTemplate GiftTemplate() {
        return {true, [](engine::GameObject& parent) -> catch_food::CatchableItem& {
                    auto& object = parent.CreateChild("GiftItem");
                    auto& item = MakeItem(object, true);
                    item.giftView = &object.CreateChild("Gift").AddComponent<RaspberryTreasureGift>();
                    return item;
                }};
    }

    // The lambda copies both lists, so the template stays usable after the constructor's local
    // vectors are gone, and each item receives its own copy.
    static catch_food::FallingItemsSpawner::ItemTemplate WrongTemplate(std::vector<engine::Sprite> pictures,
                                                                      std::vector<engine::Sprite> wrong) {
        return {false, [pictures, wrong](engine::GameObject& parent) -> catch_food::CatchableItem& {
                    auto& object = parent.CreateChild("WrongItem");
                    auto& item = MakeItem(object, false);
                    item.spriteRenderer = &object.CreateChild("Picture").AddComponent<engine::SpriteRenderer>();
                    item.sprites = pictures;
                    item.wrongSprites = wrong;
                    return item;
                }};
    }

    // Adds what gifts and wrong items share; the callers attach the view afterwards.
    static catch_food::CatchableItem& MakeItem(engine::GameObject& object, bool correct) {
        auto& collider = object.AddComponent<engine::BoxCollider2D>(engine::Vector2{0.9f, 0.9f});
        collider.SetTrigger(true);
        auto& item = object.AddComponent<catch_food::CatchableItem>();
        item.collider = &collider;
        item.isCorrect = correct;
        item.fallingItem = &object.AddComponent<catch_food::FallingItem>();
        return item;
    }

    // The single frame lets the game take its first step before the test looks: the tutorial gift,
    // starting at y 7 and falling at 6 a second, is then at 7 - 6/60 = 6.9.
    void Start() {
        game = std::make_unique<catch_food::CatchFoodMiniGameLifeCycle>(
            machine, giveFive, analytics, loop, transition, sounds, haptics, service, *bar, *catcher, *spawner,
            *background, *learning);
        game->Initialize();
        host.RunFrames(1);
    }

    // Items under the spawner that can still be caught.
    std::vector<catch_food::CatchableItem*> Falling(bool correct) const {
        // Destroyed objects can remain among the children for a while, hence the IsDestroying
        // check. The result keeps the order of the children, so front() is the earliest child that
        // qualifies. The pointers are good only until frames run again.
        std::vector<catch_food::CatchableItem*> out;
        for (auto* child : spawner->GetTransform().Children()) {
            auto* item = child->GetGameObject().GetComponent<catch_food::CatchableItem>();
            if (item && !child->GetGameObject().IsDestroying() && item->IsCorrect() == correct && !item->IsCaught() &&
                item->fallingItem->IsActive())
                out.push_back(item);
        }
        return out;
    }

    // Waits for an item of that kind, then puts it into the catcher's basket; true when it touched it.
    bool CatchNext(bool correct, double within = 10.0) {
        // The list is built again after the wait, but no frame runs in between, so it still has a
        // first element.
        if (!host.RunUntil([&] { return !Falling(correct).empty(); }, within)) return false;
        return Catch(*Falling(correct).front());
    }

    // Comparing addresses keeps another item that lands in the basket from counting as this one.
    // The wait ends early if the item is destroyed, which the Ref reveals without touching the
    // object. At the usual 3 units a second, 0.2 s lets it sink from 0.7 to about 0.1 above the
    // catcher's origin, so a miss is settled quickly.
    bool Catch(catch_food::CatchableItem& item) {
        engine::Ref<catch_food::CatchableItem> ref(item);
        bool touched = false;
        auto sub = catcher->OnItemCaught.Subscribe([&](catch_food::CatchableItem& i) { touched |= &i == &item; });
        engine::Vector3 c = catcher->GetTransform().Position();
        item.GetTransform().SetPosition({c.x, c.y + 0.7f, 0.0f});
        host.RunUntil([&] { return touched || !ref; }, 0.2);
        return touched;
    }

    // Matches whole journal lines, so the prefix is needed: "sound Click", not "Click".
    long Count(const std::string& line) const { return std::count(journal.begin(), journal.end(), line); }
    // Icons claimed by a gift or by themselves.
    int Claimed() const { return bar->FilledCount(); }
    // Icons that have played their filling.
    int Filled() const {
        // An icon counts from the moment its filling animation starts, not when it ends. This lags
        // behind Claimed, which already includes an icon whose gift is still flying. An icon
        // without a look, data or a current animation counts as unfilled.
        return static_cast<int>(std::count_if(bar->Icons().begin(), bar->Icons().end(), [](ProgressBarIconRunner* i) {
            auto* look = i->ActiveLook();
            auto entry = look && look->HasData() ? look->GetCurrent(0) : nullptr;
            return entry && (entry->AnimationName() == ProgressBarIconRunner::Filling ||
                             entry->AnimationName() == ProgressBarIconRunner::Filled);
        }));
    }
    // Runs the tutorial to its end (the catcher slides under its gift by itself).
    void FinishTutorial() {
        // A failed ASSERT leaves only this function, which must return void for it; the calling
        // test is marked failed but runs on.
        if (!game) Start();
        ASSERT_TRUE(host.RunUntil([&] { return !learning->IsPlaying(); }, 10.0));
    }
};

}  // namespace app::testing
