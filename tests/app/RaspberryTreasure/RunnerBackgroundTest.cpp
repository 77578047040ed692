/*
 * Checks two parts of the runner's background: decorations shown at random, and animated pieces
 * that hold, play and switch between day and night. Both tests assemble their objects under an
 * inactive parent and switch it on only once the fields are set, then run frames before reading
 * anything back. The first predicts its outcomes with a second generator, and the second compares
 * one child's rotation before and after time passes.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Extensions/RandomExtensions.h"
#include "MiniGames/MiniGameSceneKit.h"
#include "MiniGames/RaspberryTreasure/BackgroundLineContent.h"
#include "MiniGames/RaspberryTreasure/BackgroundSkeleton.h"
#include "MiniGames/RaspberryTreasure/RandomEnabler.h"
#include "Services/ActivitySelecting/SeededRandomGenerator.h"
#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/testing/TestHost.h"

using namespace app;

// Each decoration is shown on heads and hidden on tails of the shared generator, whatever its authored
// state; a seed that gives both outcomes shows both.
TEST(RunnerBackground, RandomEnablerFollowsTheDraw) {
    engine::TestHost host;
    auto& scene = engine::SceneManager::Current().CreateScene("Decorations");
    // Both generators start from the same seed, so twin repeats the sequence that the enablers
    // draw. The comparison relies on each enabler taking exactly one draw, in the order the spots
    // are made.
    SeededRandomGenerator random(11), twin(11);
    std::vector<engine::GameObject*> targets;
    std::vector<bool> expected;
    for (int i = 0; i < 12; ++i) {
        auto& spot = scene.CreateObject("Spot");
        spot.SetActive(false);
        auto& target = spot.CreateChild("Decoration");
        // Even spots start shown and odd ones hidden, so the draw meets both authored states.
        target.SetActive(i % 2 == 0);
        auto& enabler = spot.AddComponent<RandomEnabler>();
        enabler.Construct(random);
        enabler.target = &target;
        spot.SetActive(true);
        targets.push_back(&target);
        expected.push_back(RandomExtensions::RandomBool(twin));
    }
    host.RunFrames(1);
    int shown = 0;
    for (size_t i = 0; i < targets.size(); ++i) {
        EXPECT_EQ(targets[i]->ActiveSelf(), expected[i]) << i;
        shown += expected[i] ? 1 : 0;
    }
    // Guards the choice of seed: if all twelve draws came out alike, the loop above would pass
    // with one outcome never tried.
    EXPECT_GT(shown, 0);
    EXPECT_LT(shown, static_cast<int>(targets.size()));
}

// A swaying piece holds still from its block's start until it is let play; day and night are states of its
// animator, reached by the triggers the background sends.
TEST(RunnerBackground, AnimatedPieceHoldsUntilPlayedAndFollowsDayAndNight) {
    engine::TestHost host;
    auto& scene = engine::SceneManager::Current().CreateScene("Bushes");
    auto& block = scene.CreateObject("Block");
    block.SetActive(false);
    auto& content = block.AddComponent<BackgroundLineContent>();
    auto& piece = block.CreateChild("Bush");
    auto& sway = piece.CreateChild("Sway");
    sway.CreateChild("Day");
    sway.CreateChild("Night");
    auto& skeleton = piece.AddComponent<BackgroundSkeleton>();
    skeleton.animator = &piece.AddComponent<engine::Animator>();
    skeleton.animator->SetController(MiniGameSceneKit::LoadAnimator("bushes"));
    ASSERT_TRUE(skeleton.animator->HasController());
    content.backgroundSkeletons.push_back(&skeleton);
    block.SetActive(true);

    host.RunFrames(2);
    float still = sway.GetTransform().LocalRotation();
    host.RunFor(0.7);
    EXPECT_FLOAT_EQ(sway.GetTransform().LocalRotation(), still) << "paused from the start";

    content.PlayAnimation();
    // The same 0.7 s as the held stretch, so the change in rotation can be put down to
    // PlayAnimation and not to a longer wait.
    host.RunFor(0.7);
    EXPECT_NE(sway.GetTransform().LocalRotation(), still);
    content.DoNight();
    host.RunFrames(1);
    EXPECT_EQ(skeleton.animator->CurrentState(), "Night");
    content.DoDay();
    host.RunFrames(1);
    EXPECT_EQ(skeleton.animator->CurrentState(), "Day");
}
