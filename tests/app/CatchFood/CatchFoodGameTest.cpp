#include <gtest/gtest.h>

#include "CatchFixture.h"
#include "engine/render/SpriteRenderer.h"

using namespace app;
using namespace app::catch_food;
using namespace app::testing;

namespace {

const char* WorldName(GameMode mode) { return mode == GameMode::Sea ? "Sea" : "Space"; }

}  // namespace

// A whole game over a bar of three icons, stage by stage in both worlds. Each stage drops gifts of its stage
// type; the gift that claims the last icon ends catching in stages 0-2 (the spawner stops, catches give no
// feedback) but not in stage 3; once the bar is filled the next stage clears the bar at 2 s, spawns again
// and fills its first icon by itself at 4.4 s. After sea stage 3 comes the reward, then space: the
// background, the catcher and the bar change and one icon fills. After space stage 3 the game finishes.
TEST(CatchFoodGame, StagesAndWorldsFollowTheBarsEvents) {
    CatchFixture f;
    f.FinishTutorial();
    int startClaimed = 2;  // the tutorial's own icon and its gift
    for (GameMode mode : {GameMode::Sea, GameMode::Space}) {
        for (int stage = 0; stage <= 3; ++stage) {
            SCOPED_TRACE(std::string(WorldName(mode)) + " stage " + std::to_string(stage));
            int stageType = stage / 2;
            ASSERT_EQ(f.game->CurrentMode(), mode);
            ASSERT_EQ(f.game->CurrentStage(), stage);
            EXPECT_FALSE(f.game->IsBlocked());
            EXPECT_EQ(f.Claimed(), startClaimed);
            int takeAll = f.takeAll, filled = f.filled;
            // Items of the stage before that still fall are cleared away, so every gift seen is this stage's.
            for (auto* child : f.spawner->GetTransform().Children()) child->GetGameObject().Destroy();

            while (f.Claimed() < f.bar->IconsCount()) {
                ASSERT_TRUE(f.host.RunUntil([&] { return !f.Falling(true).empty(); }, 10.0));
                CatchableItem* gift = f.Falling(true).front();
                EXPECT_EQ(gift->giftView->CurrentStage(), stageType);
                ASSERT_TRUE(f.Catch(*gift));
                f.host.RunFrames(1);
            }
            EXPECT_EQ(f.takeAll, takeAll + 1);
            EXPECT_EQ(f.game->IsBlocked(), stage < 3);
            EXPECT_EQ(f.spawner->IsSpawning(), stage == 3);
            if (stage < 3) {
                long sounds = f.Count("sound Catch_wrong_item");
                if (f.CatchNext(false, 0.5)) {
                    EXPECT_EQ(f.Count("sound Catch_wrong_item"), sounds) << "blocked";
                }
            }
            ASSERT_TRUE(f.host.RunUntil([&] { return f.filled == filled + 1; }, 5.0));
            double filledAt = f.host.GetTime().time;
            // The bar reports at the first arrival once every icon is claimed; the last gifts land soon after.
            EXPECT_TRUE(f.host.RunUntil([&] { return f.Filled() == f.bar->IconsCount(); }, 1.5));

            if (stage < 3) {
                f.host.RunFor(filledAt + 1.95 - f.host.GetTime().time);
                EXPECT_EQ(f.Claimed(), f.bar->IconsCount());
                f.host.RunFor(0.1);
                EXPECT_EQ(f.Claimed(), 0) << "cleared at 2 s";
                EXPECT_TRUE(f.spawner->IsSpawning());
                EXPECT_TRUE(f.game->IsBlocked());
                f.host.RunFor(2.3);
                EXPECT_TRUE(f.game->IsBlocked());
                f.host.RunFor(0.1);
                EXPECT_FALSE(f.game->IsBlocked()) << "free at 4.4 s";
                startClaimed = 1;
                continue;
            }
            EXPECT_TRUE(f.game->IsBlocked());
            EXPECT_FALSE(f.catcher->IsActive());
            EXPECT_FALSE(f.spawner->IsSpawning());
            if (mode == GameMode::Sea) {
                EXPECT_EQ(f.Count("give five CatchFood"), 1);
                EXPECT_EQ(f.Count("level CatchFood"), 0) << "not finished yet";
                ASSERT_TRUE(f.host.RunUntil([&] { return f.game->CurrentMode() == GameMode::Space; }, 2.0));
                EXPECT_EQ(f.background->backgroundRenderer->GetSprite().Name(), "BackgroundSpace");
                EXPECT_FALSE(f.background->seaAnimation->ActiveSelf());
                EXPECT_EQ(f.visual->Renderer(CatcherVisualController::BodyPart)->GetSprite().Name(), "BodySpace");
                EXPECT_EQ(f.catcher->skeletonAnimation->GetCurrent(0)->AnimationName(), "Idle_Space");
                f.host.RunFor(0.15);
                EXPECT_EQ(f.bar->IconsCount(), 3) << "the space icons, the sea ones removed";
                EXPECT_EQ(f.Claimed(), 1);
                EXPECT_TRUE(f.catcher->IsActive());
                EXPECT_TRUE(f.game->IsBlocked());
                f.host.RunFor(1.5);
                EXPECT_FALSE(f.game->IsBlocked());
                startClaimed = 1;
            } else {
                ASSERT_TRUE(f.host.RunUntil([&] { return f.Count("give five CatchFood") == 2; }, 3.0));
                EXPECT_EQ(f.Count("level CatchFood"), 1);
                EXPECT_FALSE(f.bar->GetGameObject().ActiveSelf()) << "the bar hides before the reward";
            }
        }
    }
}

// A caught gift waits on the catcher for the bar, so one caught just above the bottom edge still flies into
// its icon; and when the gift goes before the bar takes it out, its icon still fills and the full bar still
// reports, so the stage goes on.
TEST(CatchFoodGame, GiftCaughtJustAboveTheBottomStillFillsItsIcon) {
    for (bool itemGoes : {false, true}) {
        SCOPED_TRACE(itemGoes ? "its item goes" : "caught near the bottom");
        CatchFixture f;
        f.FinishTutorial();
        ASSERT_TRUE(f.host.RunUntil([&] { return f.Filled() == 2; }, 5.0));
        f.catcher->GetTransform().SetPosition({0.0f, -6.2f, 0.0f});
        ASSERT_TRUE(f.host.RunUntil([&] { return !f.Falling(true).empty(); }, 10.0));
        engine::Ref<RaspberryTreasureGift> gift(f.Falling(true).front()->giftView);
        ASSERT_TRUE(f.Catch(*f.Falling(true).front()));
        if (itemGoes) {
            f.host.RunFor(0.2);
            for (auto* child : f.spawner->GetTransform().Children()) child->GetGameObject().Destroy();
        }
        ASSERT_TRUE(f.host.RunUntil([&] { return f.filled == 1; }, 5.0));
        EXPECT_EQ(f.Filled(), 3);
        if (!itemGoes) {
            ASSERT_TRUE(gift) << "the gift flew";
            engine::Vector3 icon = f.bar->Icons()[2]->GetTransform().Position();
            EXPECT_NEAR(gift->GetTransform().Position().x, icon.x, 0.01f);
            EXPECT_NEAR(gift->GetTransform().Position().y, icon.y, 0.01f);
        }
        f.host.RunFor(4.5);
        EXPECT_EQ(f.game->CurrentStage(), 1);
        EXPECT_FALSE(f.game->IsBlocked());
    }
}

// A wrong catch gives its feedback and costs nothing: no icon, no end of the stage.
TEST(CatchFoodGame, WrongCatchOnlyGivesFeedback) {
    CatchFixture f;
    f.FinishTutorial();
    f.host.RunFor(0.6);  // the tutorial catch's right one-shot is not cut
    int claimed = f.Claimed();
    ASSERT_TRUE(f.CatchNext(false));
    EXPECT_EQ(f.Count("sound Catch_wrong_item"), 1);
    EXPECT_EQ(f.haptics.calls.back(), "Soft");
    EXPECT_EQ(f.catcher->skeletonAnimation->GetCurrent(0)->AnimationName(), "Wrong_Sea");
    f.host.RunFor(1.0);
    EXPECT_EQ(f.Claimed(), claimed);
    EXPECT_EQ(f.game->CurrentStage(), 0);
}

// The tutorial runs at every start, stored flag or not, with the steering blocked: the first icon fills by
// itself, the hand rides on the catcher, which slides under the faster gift and catches it; the gift counts.
TEST(CatchFoodTutorial, RunsAtEveryStartAndItsGiftCounts) {
    CatchFixture f;
    f.saves.Save(MiniGameLearning::FlagKey(MiniGameNames::CatchFood), true);
    f.Start();
    EXPECT_TRUE(f.learning->IsPlaying());
    EXPECT_TRUE(f.catcher->IsBlocked());
    EXPECT_EQ(f.Claimed(), 1);
    ASSERT_EQ(f.hand.played.size(), 1u);
    EXPECT_EQ(f.hand.played[0].Layer(), "MiniGame");
    EXPECT_EQ(f.hand.played[0].SortingOrder(), 3);
    auto gifts = f.Falling(true);
    auto wrongs = f.Falling(false);
    ASSERT_EQ(gifts.size(), 1u);
    ASSERT_EQ(wrongs.size(), 1u);
    EXPECT_FLOAT_EQ(gifts[0]->GetTransform().Position().y, 7.0f - 6.0f / 60.0f) << "1 above, falling at 6/s";
    EXPECT_FLOAT_EQ(gifts[0]->GetTransform().Position().x, -3.0f);
    EXPECT_FLOAT_EQ(wrongs[0]->GetTransform().Position().x, 2.0f);
    EXPECT_EQ(gifts[0]->giftView->CurrentStage(), 0);
    EXPECT_FALSE(f.spawner->IsSpawning() && f.Falling(true).size() > 1);

    f.FinishTutorial();
    EXPECT_FALSE(f.catcher->IsBlocked());
    EXPECT_EQ(f.Count("sound Catch_right_item"), 1);
    EXPECT_EQ(f.Count("sound Click"), 1);
    EXPECT_EQ(f.Claimed(), 2);
    EXPECT_TRUE(f.spawner->IsSpawning());
}

// When the demonstration misses (both tutorial items fall past the catcher), the tutorial still ends, gives
// the steering back and the game begins.
TEST(CatchFoodTutorial, MissedDemonstrationStillEndsIt) {
    CatchFixture f;
    f.Start();
    for (auto* item : f.Falling(true)) item->GetTransform().SetPosition({8.5f, 4.0f, 0.0f});
    for (auto* item : f.Falling(false)) item->GetTransform().SetPosition({-8.5f, 4.0f, 0.0f});
    ASSERT_TRUE(f.host.RunUntil([&] { return !f.learning->IsPlaying(); }, 10.0));
    EXPECT_EQ(f.Count("sound Catch_right_item"), 0);
    EXPECT_FALSE(f.catcher->IsBlocked());
    EXPECT_EQ(f.Claimed(), 1);
    EXPECT_TRUE(f.spawner->IsSpawning());
    EXPECT_TRUE(f.CatchNext(true));
}

// Closing the game while a stage changes ends the change: the bar is not cleared and nothing spawns again.
TEST(CatchFoodGame, ClosingDuringAStageChangeEndsIt) {
    CatchFixture f;
    f.FinishTutorial();
    ASSERT_TRUE(f.CatchNext(true));
    ASSERT_TRUE(f.host.RunUntil([&] { return f.filled == 1; }, 5.0));
    f.game->Close().Forget();
    f.host.RunFor(5.0);
    EXPECT_EQ(f.Count("sound RaspberryTreasureRefresh"), 0);
    EXPECT_FALSE(f.spawner->IsSpawning());
    EXPECT_TRUE(f.game->IsBlocked());
}
