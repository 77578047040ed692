#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "CatchFixture.h"
#include "MiniGames/CatchFood/BubbleMover.h"
#include "MiniGames/CatchFood/DeadZone.h"
#include "MiniGames/CatchFood/EnvironmentMover.h"
#include "MiniGames/Fishing/Fish.h"
#include "MiniGames/Fishing/FishMoveAnchors.h"
#include "engine/anim/TrackEntry.h"
#include "engine/render/Camera.h"
#include "engine/testing/InputScript.h"

using namespace app;
using namespace app::catch_food;
using namespace app::testing;

namespace {

float CatcherX(const CatchFixture& f) { return f.catcher->GetTransform().Position().x; }

}  // namespace

// The child steers only once the tutorial is over: a held finger pulls the catcher a quarter of the gap per
// frame (at 60 frames a second) towards its x, never past x = +-5, and letting go leaves it where it is.
TEST(CatchFoodCatcher, FollowsTheHeldFingerWithinItsBounds) {
    CatchFixture f;
    engine::InputScript input(f.host);
    f.Start();
    input.PressWorld({4.0f, 0.0f, 0.0f});
    f.host.RunFrames(20);
    EXPECT_FLOAT_EQ(CatcherX(f), 0.0f) << "during the tutorial the finger does nothing";
    input.Release();
    f.FinishTutorial();

    float x0 = CatcherX(f);
    input.PressWorld({x0 + 4.0f, 0.0f, 0.0f});
    EXPECT_NEAR(CatcherX(f), x0 + 1.0f, 0.05f);
    f.host.RunFrames(60);
    EXPECT_NEAR(CatcherX(f), x0 + 4.0f, 0.05f);
    input.Release();
    input.PressWorld({9.0f, 0.0f, 0.0f});
    f.host.RunFrames(90);
    EXPECT_NEAR(CatcherX(f), 5.0f, 1e-3f);
    input.Release();
    input.MoveTo(engine::Camera::Main()->WorldToScreen({-9.0f, 0.0f, 0.0f}));
    f.host.RunFrames(30);
    EXPECT_NEAR(CatcherX(f), 5.0f, 1e-3f) << "no finger down: it stays";
    f.catcher->Stop();
    input.PressWorld({-3.0f, 0.0f, 0.0f});
    f.host.RunFrames(30);
    EXPECT_NEAR(CatcherX(f), 5.0f, 1e-3f) << "a stopped catcher is not steered";
    input.Release();
}

// One-shots by priority: a right one is not cut by a wrong one, a right one cuts a wrong one, the same
// priority restarts; each goes back to the idle loop of the world it was played in.
TEST(CatchFoodCatcher, OneShotsByPriorityBackToTheWorldsIdle) {
    struct Case {
        const char* name;
        bool firstRight, secondRight;
        const char* expected;
        bool restarted;
    };
    for (const Case& c : {Case{"wrong over right", true, false, "Right_Sea", false},
                          Case{"right over wrong", false, true, "Right_Sea", true},
                          Case{"right again", true, true, "Right_Sea", true},
                          Case{"wrong again", false, false, "Wrong_Sea", true}}) {
        SCOPED_TRACE(c.name);
        CatchFixture f;
        f.host.RunFrames(1);
        auto play = [&](bool right) { right ? f.catcher->PlayRight(GameMode::Sea) : f.catcher->PlayWrong(GameMode::Sea); };
        play(c.firstRight);
        f.host.RunFrames(12);
        auto first = f.catcher->skeletonAnimation->GetCurrent(0);
        play(c.secondRight);
        auto now = f.catcher->skeletonAnimation->GetCurrent(0);
        EXPECT_EQ(now->AnimationName(), c.expected);
        EXPECT_EQ(now != first, c.restarted);
        f.host.RunFor(0.6);
        EXPECT_EQ(f.catcher->skeletonAnimation->GetCurrent(0)->AnimationName(), "Idle_Sea");
        EXPECT_EQ(f.catcher->CurrentAnim(), CatcherController::AnimType::Idle);
    }
    CatchFixture f;
    f.host.RunFrames(1);
    f.catcher->PlayIdle(GameMode::Space);
    f.catcher->PlayWrong(GameMode::Space);
    EXPECT_EQ(f.catcher->skeletonAnimation->GetCurrent(0)->AnimationName(), "Wrong_Space");
    f.host.RunFor(0.6);
    EXPECT_EQ(f.catcher->skeletonAnimation->GetCurrent(0)->AnimationName(), "Idle_Space");
}

// Spawning over many items: the stage's chance of a gift, only the first gift and the first wrong template of
// the world, a place along the top, a wrong picture never the same twice in a row, pictures 4 and above at
// 0.4 of their size; every item falls at 3 units a second and goes below y -6.
TEST(CatchFoodSpawner, DropsByTheStagesChanceAndTheFirstTemplates) {
    CatchFixture f;
    f.host.RunFrames(1);
    EXPECT_FLOAT_EQ(f.spawner->GetCorrectChance(0), 0.4f);
    EXPECT_FLOAT_EQ(f.spawner->GetCorrectChance(1), 0.6f);
    for (int stage : {0, 1}) {
        SCOPED_TRACE(stage);
        int gifts = 0;
        std::string last;
        for (int i = 0; i < 400; ++i) {
            CatchableItem* item = f.spawner->Spawn(stage, stage == 0 ? GameMode::Sea : GameMode::Space);
            ASSERT_NE(item, nullptr);
            engine::Vector3 p = item->GetTransform().Position();
            EXPECT_LE(std::abs(p.x), 4.0f);
            EXPECT_FLOAT_EQ(p.y, 6.0f);
            if (item->IsCorrect()) {
                ++gifts;
                EXPECT_EQ(item->giftView->CurrentStage(), stage);
            } else {
                std::string picture = item->spriteRenderer->GetSprite().Name();
                EXPECT_NE(picture, "Unused_Default");
                EXPECT_NE(picture, last);
                last = picture;
                bool small = picture == "P4_Default" || picture == "P5_Default";
                EXPECT_FLOAT_EQ(item->spriteRenderer->GetTransform().LocalScale().x, small ? 0.4f : 1.0f) << picture;
            }
            item->GetGameObject().Destroy();
        }
        EXPECT_NEAR(gifts / 400.0, f.spawner->GetCorrectChance(stage), 0.07);
    }
    f.host.RunFrames(1);

    CatchableItem* item = f.spawner->Spawn(0, GameMode::Sea);
    engine::Ref<CatchableItem> ref(item);
    f.host.RunFor(1.0);
    EXPECT_NEAR(ref->GetTransform().Position().y, 3.0f, 0.06f);
    f.host.RunFor(2.9);
    ASSERT_TRUE(ref);
    EXPECT_NEAR(ref->GetTransform().Position().y, -5.7f, 0.06f);
    f.host.RunFor(0.2);
    EXPECT_FALSE(ref) << "gone below y -6";
}

TEST(CatchFoodSpawner, OneWrongPictureIsAlwaysPictureZero) {
    CatchFixture f({.wrongPictures = 1});
    f.host.RunFrames(1);
    f.spawner->correctChanceStage1 = 0.0f;
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(f.spawner->Spawn(0, GameMode::Sea)->spriteRenderer->GetSprite().Name(), "P0_Default");
}

// A wrong catch shows the item's "Wrong" picture (every "Default" in its name replaced), or none when there is
// no such picture, and draws it behind the catcher, where it keeps falling.
TEST(CatchFoodItems, WrongCatchShowsItsWrongPictureBehindTheCatcher) {
    CatchFixture f;
    f.host.RunFrames(1);
    f.spawner->correctChanceStage1 = 0.0f;
    CatchableItem* item = f.spawner->Spawn(0, GameMode::Sea);
    item->spriteRenderer->SetSprite(Named("P2_Default"));
    item->SetWrongSprite();
    EXPECT_EQ(item->spriteRenderer->GetSprite().Name(), "P2_Wrong");
    EXPECT_EQ(item->spriteRenderer->SortingOrder(), -6);
    item->spriteRenderer->SetSprite(Named("Default_Default"));
    item->SetWrongSprite();
    EXPECT_EQ(item->spriteRenderer->GetSprite().Name(), "") << "no Wrong_Wrong picture";
    float y = item->GetTransform().Position().y;
    item->OnCaught();
    f.host.RunFrames(10);
    EXPECT_LT(item->GetTransform().Position().y, y) << "a caught wrong item falls on";
}

// An item that touches the zone at the bottom is drawn behind the scenery from then on.
TEST(CatchFoodItems, TheDeadZoneSendsItemsBehind) {
    CatchFixture f;
    auto& zone = f.scene.CreateObject("DeadZone");
    zone.GetTransform().SetPosition({0.0f, -5.2f, 0.0f});
    zone.AddComponent<engine::BoxCollider2D>(engine::Vector2{24.0f, 0.6f}).SetTrigger(true);
    zone.AddComponent<DeadZone>();
    f.host.RunFrames(1);
    f.spawner->correctChanceStage1 = 0.0f;
    CatchableItem* item = f.spawner->Spawn(0, GameMode::Sea);
    item->GetTransform().SetPosition({-7.0f, -3.5f, 0.0f});
    f.host.RunFor(0.2);
    EXPECT_EQ(item->spriteRenderer->SortingOrder(), 0);
    f.host.RunFor(0.3);
    EXPECT_EQ(item->spriteRenderer->SortingOrder(), -6);
}

// The sea's swimmers: one more fish every 2 s, each with another picture, until three swim; space hides the
// bubbles and the sea's weed and leaves one UFO with its own picture; asking for the sea changes nothing.
TEST(CatchFoodScenery, FishSwimInThenOneUfo) {
    CatchFixture f;
    EnvironmentMover* mover = nullptr;
    BubbleMover* bubblePtr = nullptr;
    {
        engine::SceneManager::ConstructionScope scope(&f.container);
        auto& anchorsObject = f.scene.CreateObject("Anchors");
        auto& anchors = anchorsObject.AddComponent<fishing::FishMoveAnchors>();
        for (auto* slot : {&anchors.right, &anchors.left, &anchors.up, &anchors.down, &anchors.hookAnchor})
            *slot = &anchorsObject.CreateChild("Anchor");
        anchors.right->GetTransform().SetPosition({11.0f, 0.0f, 1.0f});
        anchors.left->GetTransform().SetPosition({-11.0f, 0.0f, 1.0f});
        anchors.up->GetTransform().SetPosition({0.0f, 1.0f, 1.0f});
        f.container.BindInstance(anchors);
        auto& environmentObject = f.scene.CreateObject("Environment");
        mover = &environmentObject.AddComponent<EnvironmentMover>();
        auto swimmer = [](const std::string& picture) {
            return [picture](engine::GameObject& parent) -> fishing::Fish& {
                auto& object = parent.CreateChild("Swimmer");
                auto& fish = object.AddComponent<fishing::Fish>();
                fish.spriteRenderer = &object.AddComponent<engine::SpriteRenderer>();
                fish.spriteRenderer->SetSprite(Named(picture));
                fish.mouth = &object.CreateChild("Mouth");
                return fish;
            };
        };
        mover->fishTemplate = swimmer("");
        mover->ufoTemplate = swimmer("Ufo");
        mover->fishSprites = {Named("A"), Named("B"), Named("C"), Named("D")};
        bubblePtr = &environmentObject.CreateChild("Bubble").AddComponent<BubbleMover>();
        bubblePtr->topPoint = &environmentObject;
        mover->bubbleMovers = {bubblePtr};
        f.background->environmentMover = mover;
    }
    EnvironmentMover& environment = *mover;
    BubbleMover& bubble = *bubblePtr;

    f.host.RunFor(1.9);
    EXPECT_EQ(environment.Elements().size(), 0u);
    f.host.RunFor(0.2);
    EXPECT_EQ(environment.Elements().size(), 1u);
    f.host.RunFor(6.0);
    ASSERT_EQ(environment.Elements().size(), 3u);
    std::set<std::string> pictures;
    for (const auto& fish : environment.Elements()) {
        pictures.insert(fish->FishType());
        EXPECT_TRUE(fish->IsSwimming());
    }
    EXPECT_EQ(pictures.size(), 3u);

    f.background->ChangeBackground(GameMode::Sea);
    f.host.RunFrames(1);
    EXPECT_EQ(environment.Elements().size(), 3u);
    EXPECT_EQ(f.background->backgroundRenderer->GetSprite().Name(), "BackgroundSea");
    f.background->ChangeBackground(GameMode::Space);
    f.host.RunFrames(1);
    ASSERT_EQ(environment.Elements().size(), 1u);
    EXPECT_EQ(environment.Elements()[0]->FishType(), "Ufo");
    EXPECT_FALSE(bubble.GetGameObject().ActiveSelf());
    EXPECT_FALSE(f.background->seaAnimation->ActiveSelf());
    EXPECT_EQ(f.background->backgroundRenderer->GetSprite().Name(), "BackgroundSpace");
}
