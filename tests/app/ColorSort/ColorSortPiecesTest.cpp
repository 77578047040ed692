/*
 * Checks one sorting item and the effect mover on a bare scene, with no level, item factory or
 * drag service. Each test builds its own fixture, starts animations and moves time forward with
 * RunFor, reading component state between the steps. The durations are chosen to land inside or
 * after an animation, so a change to an animation's length can call for new numbers here.
 */
#include <gtest/gtest.h>

#include "MiniGames/ColorSort/Character.h"
#include "MiniGames/ColorSort/ColorItem.h"
#include "MiniGames/ColorSort/ColorItemMover.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/testing/TestHost.h"
#include "BuildPaths.h"

using namespace app::color_sort;

namespace {

// Members initialise in declaration order, so the host exists before CreateScene runs; keep host
// first.
struct PiecesFixture {
    engine::TestHost host;
    engine::Scene& scene = engine::SceneManager::Current().CreateScene("Pieces");

    Character& MakeCharacter(ColorType type, engine::Vector3 at) {
        auto& o = scene.CreateObject("Character");
        o.GetTransform().SetPosition(at);
        auto& c = o.AddComponent<Character>();
        c.colorType = type;
        return c;
    }
    // The renderer is wired by hand because the wrong-drop test reads colour and sorting order
    // through it.
    ColorItem& MakeItem(ColorType type) {
        auto& o = scene.CreateObject("Item");
        auto& item = o.AddComponent<ColorItem>();
        item.type = type;
        item.spriteRenderer = &o.AddComponent<engine::SpriteRenderer>();
        return item;
    }
};

}  // namespace

// A newer effect takes the effect object over: it moves to the second character at the item's size, and
// only the newer one's end puts it away.
TEST(ColorItemMover, ANewerEffectTakesOverFromTheOlderOne) {
    PiecesFixture f;
    auto& effectObject = f.scene.CreateObject("Effect");
    auto& effect = effectObject.AddComponent<engine::SkeletonAnimation>(engine::SkeletonData::LoadFile(
        std::filesystem::path(BERRYLAND_CONTENT_DIR) / "anims" / "color_sort_effect.json"));
    effectObject.SetActive(false);
    auto& mover = f.scene.CreateObject("Mover").AddComponent<ColorItemMover>();
    mover.skeletonAnimation = &effect;

    auto& big = f.MakeItem(ColorType::Big);
    auto& small = f.MakeItem(ColorType::Small);
    // The task is let go, not awaited, so that the second effect can start while this one runs.
    mover.PlayCharacterAnimation(big, f.MakeCharacter(ColorType::Big, {-3.0f, 0.0f, 0.0f})).Forget();
    EXPECT_TRUE(effectObject.ActiveSelf());
    EXPECT_FLOAT_EQ(effectObject.GetTransform().LocalScale().x, 0.8f);
    f.host.RunFor(0.3);
    mover.PlayCharacterAnimation(small, f.MakeCharacter(ColorType::Small, {3.0f, 0.0f, 0.0f})).Forget();
    EXPECT_FLOAT_EQ(effectObject.GetTransform().Position().x, 3.0f);
    EXPECT_FLOAT_EQ(effectObject.GetTransform().LocalScale().x, 0.4f);
    // This is 0.7 s into the first effect but 0.4 s into the second; the next 0.3 s bring the
    // second to 0.7 s too.
    f.host.RunFor(0.4);
    EXPECT_TRUE(effectObject.ActiveSelf()) << "the first effect's end did not run";
    EXPECT_EQ(effect.GetCurrent(0)->AnimationName(), "Animation");
    f.host.RunFor(0.3);
    EXPECT_FALSE(effectObject.ActiveSelf());
}

// A wrong drop while the pick-up bounce still runs shows no shake or flash: the animation is done at once.
TEST(ColorItem, TheWrongAnimationIsLeftOutDuringTheBounce) {
    PiecesFixture f;
    auto& item = f.MakeItem(ColorType::Red);
    item.Bounce();
    f.host.RunFor(0.2);
    auto quick = item.PlayWrongAnimation();
    EXPECT_TRUE(quick.IsCompleted());
    EXPECT_EQ(item.spriteRenderer->SortingOrder(), ColorItem::RestSortingOrder);
    // Now 0.7 s after the bounce began, it is over, so the same call returns a task that is still
    // running.
    f.host.RunFor(0.5);
    auto full = item.PlayWrongAnimation();
    EXPECT_FALSE(full.IsCompleted());
    f.host.RunFor(0.05);
    // Green is read because a tint from white towards red lowers it.
    EXPECT_LT(item.spriteRenderer->GetColor().g, 1.0f) << "the red flash";
    f.host.RunFor(0.5);
    EXPECT_TRUE(full.IsCompleted());
    EXPECT_FLOAT_EQ(item.spriteRenderer->GetColor().g, 1.0f);
}

// A grab during the pick-up bounce starts the bounce again about the resting scale, so the item keeps its size.
TEST(ColorItem, ABounceCutShortKeepsTheItemsSize) {
    PiecesFixture f;
    auto& item = f.MakeItem(ColorType::Green);
    // A resting scale other than 1 also catches a bounce that ends at a fixed size.
    item.GetTransform().SetLocalScale({1.5f, 1.5f, 1.0f});
    item.Bounce();
    f.host.RunFor(0.1);
    item.Bounce();
    f.host.RunFor(1.0);
    EXPECT_FLOAT_EQ(item.GetTransform().LocalScale().x, 1.5f);
    EXPECT_FLOAT_EQ(item.GetTransform().LocalScale().z, 1.0f);
}
