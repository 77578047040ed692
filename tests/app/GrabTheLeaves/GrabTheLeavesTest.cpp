#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "LeavesFixture.h"
#include "MiniGames/GrabTheLeaves/HelpHandGrab.h"

using namespace app;
using namespace app::grab_the_leaves;
using namespace app::testing;

// The lanes fill one by one; from then on every lane holds exactly one leaf at every frame, a tapped leaf
// keeping its lane during its flight and its replacement taking the freed lane. Each leaf falls straight down
// its lane, from the lane's height to the down line and again, in distance / (speed +- offset) seconds.
TEST(GrabTheLeaves, OneLeafPerLaneFallingByItsSpeed) {
    for (uint32_t seed : {3u, 8u, 21u}) {
        SCOPED_TRACE(seed);
        LeavesFixture f({.seed = seed});
        f.Start();
        ASSERT_TRUE(f.host.RunUntil([&] { return f.HeldLanes() == 3; }, 10.0));

        // When each leaf (by its unique name: a new leaf may reuse a gone one's memory) was seen back at the
        // top of its lane.
        std::map<std::string, std::vector<double>> restarts;
        std::map<std::string, float> lastY;
        auto watch = [&] {
            for (size_t i = 0; i < f.factory->movingLines.size(); ++i) {
                Leaf* leaf = f.factory->movingLines[i].leaf.Get();
                ASSERT_NE(leaf, nullptr) << "lane " << i << " without a leaf";
                if (leaf->IsClicked()) continue;
                engine::Vector3 p = leaf->GetTransform().Position();
                EXPECT_NEAR(p.x, 3.0f * static_cast<float>(i), 0.4f + 1e-4f);
                EXPECT_LE(p.y, 4.0f + 1e-4f);
                EXPECT_GE(p.y, -4.0f - 1e-4f);
                const std::string& name = leaf->Name();
                if (lastY.count(name) && p.y > lastY[name] + 1.0f) restarts[name].push_back(f.host.GetTime().time);
                lastY[name] = p.y;
            }
        };
        for (int frame = 0; frame < 60 * 10; ++frame) {
            f.host.RunFrames(1);
            watch();
        }
        for (int taps = 0; taps < 3; ++taps) {
            Leaf* leaf = f.FreshLeaf();
            ASSERT_NE(leaf, nullptr);
            leaf->Press();
            for (int frame = 0; frame < 90; ++frame) {
                f.host.RunFrames(1);
                watch();
            }
        }
        EXPECT_EQ(f.FilledIcons(), 3);
        int falls = 0;
        for (const auto& [leaf, times] : restarts) {
            for (size_t i = 1; i < times.size(); ++i, ++falls) {
                // Each fall is 8 units; restarts are seen to the frame.
                EXPECT_GE(times[i] - times[i - 1], 8.0 / 2.2 - 0.02);
                EXPECT_LE(times[i] - times[i - 1], 8.0 / 1.8 + 0.02);
            }
        }
        EXPECT_GE(falls, 3);
    }
}

// Two leaves tapped at once take two icons in tap order and both count; the tap that takes the last icon
// ends collecting: a later tap only sounds, the bar fills once after the last arrival, and the game wins.
TEST(GrabTheLeaves, TheLastIconEndsCollectingAndFillsOnce) {
    LeavesFixture f({.lanes = 3, .icons = 2});
    int filled = 0;
    auto sub = f.bar->OnFilled.Subscribe([&] { ++filled; });
    f.Start();
    ASSERT_TRUE(f.host.RunUntil([&] { return f.HeldLanes() == 3; }, 10.0));
    Leaf* first = f.LaneLeaves()[0];
    Leaf* second = f.LaneLeaves()[1];
    Leaf* third = f.LaneLeaves()[2];
    first->Press();
    second->Press();
    EXPECT_TRUE(f.bar->IsFilled()) << "both icons are promised at once";
    f.host.RunFrames(1);
    third->Press();
    EXPECT_EQ(f.Count("sound TapOnFish"), 3);
    EXPECT_TRUE(f.mover->IsMoving(*third)) << "a tap on a full bar collects nothing";
    EXPECT_EQ(filled, 0);
    ASSERT_TRUE(f.host.RunUntil([&] { return filled == 1; }, 3.0));
    EXPECT_EQ(f.FilledIcons(), 2);
    EXPECT_EQ(f.Count("sound ProgressBAr"), 2);
    ASSERT_TRUE(f.host.RunUntil([&] { return f.Count("enter MainMenu") == 1; }, 10.0));
    EXPECT_EQ(filled, 1);
    EXPECT_EQ(f.Count("done GrabTheLeaves"), 1);
    EXPECT_EQ(f.Count("give five GrabTheLeaves"), 1);
}

// On the first run the tutorial's leaf is tapped for the child about 2.2 s in, flies to the first icon, and
// then the bar is emptied: it does not count. The lanes fill only afterwards.
TEST(GrabTheLeaves, TheTutorialLeafDoesNotCount) {
    LeavesFixture f({.tutorialPlayed = false});
    f.Start();
    ASSERT_TRUE(f.host.RunUntil([&] { return f.HeldLanes() == 1; }, 2.0));
    Leaf* leaf = f.FreshLeaf();
    ASSERT_NE(leaf, nullptr);
    EXPECT_TRUE(leaf->Block());
    leaf->Press();
    EXPECT_FALSE(leaf->IsClicked()) << "held for the tutorial";
    double start = f.host.GetTime().time;
    ASSERT_TRUE(f.host.RunUntil([&] { return f.Count("sound TapOnFish") == 1; }, 5.0));
    EXPECT_NEAR(f.host.GetTime().time - start, 2.2, 0.15);
    ASSERT_TRUE(f.host.RunUntil([&] { return f.Count("sound ProgressBAr") == 1; }, 3.0));
    EXPECT_EQ(f.HeldLanes(), 0) << "its lane is free and the lanes wait for the overlay";
    ASSERT_TRUE(f.host.RunUntil([&] { return f.HeldLanes() == 1; }, 3.0));
    EXPECT_EQ(f.FilledIcons(), 0);
    EXPECT_FALSE(f.bar->IsFilled());
    EXPECT_EQ(f.bar->UnFilledIconsCount(), 4);
}

// No lanes, no leaf template, or a fall speed not above its random offset make no game: logged, and the game
// leaves without opening.
TEST(GrabTheLeaves, RefusesToStartOnBrokenData) {
    struct Case {
        const char* reason;
        LeavesSettings settings;
    };
    for (const Case& c : {Case{"no lanes", {.lanes = 0}}, Case{"no leaf templates", {.templates = false}},
                          Case{"is not above its random offset", {.speed = 0.2f, .randomSpeedOffset = 0.2f}}}) {
        SCOPED_TRACE(c.reason);
        LeavesFixture f(c.settings);
        f.Start();
        f.host.RunFor(2.0);
        EXPECT_TRUE(f.host.Logs().Contains(engine::LogLevel::Error, c.reason));
        EXPECT_EQ(f.Count("open GrabTheLeaves"), 0);
        EXPECT_EQ(f.Count("enter MainMenu"), 1);
        EXPECT_EQ(f.HeldLanes(), 0);
    }
}

// The idle hint aims at the leaf made last, at where it is when the hint begins; once that leaf has been
// collected and destroyed it has no target until the next one is made.
TEST(GrabTheLeaves, HintAimsAtTheNewestLeaf) {
    LeavesFixture f;
    HelpHandGrab* hint = nullptr;
    {
        engine::SceneManager::ConstructionScope scope(&f.container);
        auto& object = f.scene.CreateObject("Hint");
        hint = &object.AddComponent<HelpHandGrab>();
        hint->handAnchor = &object;
    }
    f.Start();
    ASSERT_TRUE(f.host.RunUntil([&] { return f.HeldLanes() == 1; }, 3.0));
    Leaf* newest = f.FreshLeaf();
    EXPECT_EQ(hint->Target(), newest);
    f.factory->DestroyLeaf(*newest);
    f.host.RunFrames(1);
    EXPECT_EQ(hint->Target(), nullptr);
    ASSERT_TRUE(f.host.RunUntil([&] { return f.HeldLanes() >= 1; }, 3.0));
    EXPECT_EQ(hint->Target(), f.FreshLeaf());
}
