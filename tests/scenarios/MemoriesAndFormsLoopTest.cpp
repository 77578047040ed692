/*
 * Drives three mini-games in a row by simulated touch and checks how the loop hands over from one
 * to the next. The helpers look up live objects in the current scenes, wait on their state with a
 * time limit, and then tap or drag. The test alternates a helper that plays a game with a forced
 * draw and a tap on the reward, so each step depends on the scene the previous one left loaded.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "GiveFiveWatch.h"
#include "MapScenario.h"
#include "MiniGames/Forms/Basket.h"
#include "MiniGames/Forms/Groove.h"
#include "MiniGames/Forms/Shape.h"
#include "MiniGames/Forms/ShapesFitter.h"
#include "MiniGames/Forms/ShapesMover.h"
#include "MiniGames/Memories/Leaf.h"
#include "MiniGames/Memories/MemoriesLevel.h"
#include "MiniGames/Memories/MemoriesLevelSelector.h"
#include "Onboarding/Transition.h"
#include "Services/ActivitySelecting/MiniGameLoopActivity.h"
#include "Services/ActivitySelecting/MiniGameOrderConfig.h"
#include "Services/ActivitySelecting/MiniGamePlayer.h"
#include "Services/DragAndDrop/DragAndDropService.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/testing/InputScript.h"

using namespace app;
using namespace app::testing;

namespace {

template <typename T>
T* Find(bool includeInactive = false) {
    return engine::SceneManager::Current().FindObjectOfType<T>(includeInactive);
}

bool OpensItsCurtain(engine::TestHost& host) {
    auto* curtain = Find<Transition>();
    // Track 0 may still be empty when the curtain is found, so this waits up to 1.5 s for an
    // animation. The name is compared just once: if the first animation seen is not "out", the
    // result is false.
    return curtain && host.RunUntil([&] { return curtain->graphic && curtain->graphic->GetCurrent(0); }, 1.5) &&
           curtain->graphic->GetCurrent(0)->AnimationName() == "out";
}

void PlayMemoryBoards(engine::TestHost& host, MemoriesLevel& level) {
    engine::InputScript input(host);
    for (size_t stage = 0; stage < level.stages.size(); ++stage) {
        // Each stage waits for open play before reading the cards, so the list belongs to the
        // board about to be tapped.
        ASSERT_TRUE(host.RunUntil([&] { return level.InOpenPlay() && !level.OpeningNow(); }, 30.0));
        std::vector<Leaf*> cards = level.GetLeafsMatrix()->GetLeafsList();
        // Sorting by picture puts matches side by side: B, A, B, A becomes A, A, B, B, so tapping
        // in list order turns one pair after another.
        std::sort(cards.begin(), cards.end(), [](Leaf* a, Leaf* b) { return a->Character() < b->Character(); });
        for (Leaf* card : cards) {
            input.TapWorld(card->GetTransform().Position());
            // The next card is tapped only once the level has finished with this one.
            ASSERT_TRUE(host.RunUntil([&] { return !level.OpeningNow(); }, 5.0));
        }
        host.RunFor(0.1);
    }
}

void SortAllShapes(engine::TestHost& host, int count) {
    engine::InputScript input(host);
    for (int placed = 0; placed < count; ++placed) {
        Shape* shape = nullptr;
        ASSERT_TRUE(host.RunUntil(
            [&] {
                auto* mover = Find<ShapesMover>();
                if (!mover || mover->Block()) return false;
                for (auto* anchor : Find<ShapesFitter>()->anchors) {
                    for (auto* child : anchor->GetTransform().Children()) {
                        auto* s = child->GetGameObject().GetComponent<Shape>();
                        // A shape still blocked or tweening is passed over. The loops do not stop
                        // at a match, so the last ready shape found is dragged.
                        if (s && !s->Block() && !s->CurrentTween().IsActive()) shape = s;
                    }
                }
                return shape != nullptr;
            },
            20.0));
        auto* basket = Find<Basket>();
        int before = basket->CountShapesInside();
        engine::Vector3 groove = basket->GrooveOf(shape->Type())->ShapeAnchor().GetTransform().Position();
        // The finger is released short of the groove by FingerOffset, so that the shape, not the
        // finger, ends up on the groove.
        input.DragObject(shape->Name(), groove - DragAndDropService::FingerOffset);
        ASSERT_TRUE(host.RunUntil([&] { return basket->CountShapesInside() > before; }, 2.0));
    }
}

}  // namespace

// The random loop, started from the map with the shape sorter, leads into the second memory entry and then
// the second shape sorter entry: each opens its curtain, the memory game skips the difficulty choice and
// plays its first level, and each is played through to its reward.
TEST_F(MapScenario, TheSecondEntriesPlayInTheRandomLoop) {
    GiveFiveWatch giveFive(application);
    auto& scenes = engine::SceneManager::Current();
    auto& loop = application.Resolve<MiniGameLoopActivity>();

    ASSERT_TRUE(StartGame(MiniGameNames::Forms));
    SortAllShapes(host, 6);
    // The draw is fixed before the reward is tapped away, because that tap lets the loop move on.
    LoopPicksNext(MiniGameNames::Forms, MiniGameNames::Memories2);
    ASSERT_TRUE(TapTheRewardAway());

    // Waiting for the old scene to unload as well keeps later lookups by type from finding its
    // objects.
    ASSERT_TRUE(host.RunUntil([&] { return scenes.IsLoaded("Memories2MiniGame") && !scenes.IsLoaded("FormsMiniGame"); }, 10.0))
        << "the loop's draw went elsewhere";
    EXPECT_EQ(loop.GameFinishedCount(), 1);
    EXPECT_TRUE(OpensItsCurtain(host));
    // Inactive objects are included because the selector is expected to be hidden here.
    auto* selector = Find<MemoriesLevelSelector>(true);
    ASSERT_NE(selector, nullptr);
    EXPECT_FALSE(selector->GetGameObject().ActiveInHierarchy()) << "no difficulty choice in the loop";
    ASSERT_NE(selector->FirstLevel(), nullptr);
    PlayMemoryBoards(host, *selector->FirstLevel());
    // The watch has counted since before the first game, so the sorter's reward is the first and
    // this one the second.
    ASSERT_TRUE(host.RunUntil([&] { return giveFive.shown.size() == 2; }, 10.0));
    EXPECT_EQ(giveFive.shown.back(), MiniGameNames::Memories2);
    LoopPicksNext(MiniGameNames::Memories2, MiniGameNames::Forms2);
    ASSERT_TRUE(TapTheRewardAway());

    ASSERT_TRUE(host.RunUntil([&] { return scenes.IsLoaded("Forms2MiniGame") && !scenes.IsLoaded("Memories2MiniGame"); }, 10.0))
        << "the loop's draw went elsewhere";
    EXPECT_EQ(loop.GameFinishedCount(), 2);
    EXPECT_TRUE(OpensItsCurtain(host));
    SortAllShapes(host, 6);
    ASSERT_TRUE(host.RunUntil([&] { return giveFive.shown.size() == 3; }, 10.0));
    EXPECT_EQ(giveFive.shown.back(), MiniGameNames::Forms2);
}
