#include <gtest/gtest.h>

#include <cmath>

#include "MiniGames/PickRaspberries/Ladybug.h"
#include "MiniGames/PickRaspberries/RaspberriesProgressBar.h"
#include "app/Picking/PickingFixture.h"

using namespace app;
using namespace app::testing;

// With 5 berries a level, the pile rises after the 5th and 10th berry and stays at its last level after;
// each landed berry fades out and goes.
TEST(RaspberryPile, RisesEveryFifthBerryAndStopsAtItsLastLevel) {
    engine::TestHost host;
    auto& scene = engine::SceneManager::Current().CreateScene("Pile");
    auto& bar = scene.CreateObject("Bar").AddComponent<RaspberriesProgressBar>();
    auto& pile = bar.GetGameObject().CreateChild("Pile");
    bar.raspberries = &pile;
    bar.raspberriesPosition = {0.0f, 1.0f, 2.0f};
    struct Case {
        int count;
        float y;
    };
    for (Case c : {Case{4, 0.0f}, Case{5, 1.0f}, Case{9, 1.0f}, Case{10, 2.0f}, Case{15, 2.0f}, Case{0, 0.0f}}) {
        auto t = bar.UpdateProgress(c.count, nullptr);
        host.RunFor(0.6);
        EXPECT_TRUE(t.IsCompleted());
        EXPECT_NEAR(pile.GetTransform().LocalPosition().y, c.y, 1e-4) << c.count << " berries";
    }
}

// A walk restarted in the middle of a turn (the hurry ending) leaves the ladybug at its full size, facing
// its target; a press while it rests or turns does nothing, and a press while walking doubles its pace.
TEST(Ladybug, KeepsItsSizeWhenItsSpeedResetsMidTurn) {
    engine::TestHost host;
    auto& scene = engine::SceneManager::Current().CreateScene("Meadow");
    auto& start = scene.CreateObject("Start");
    auto& end = scene.CreateObject("End");
    end.GetTransform().SetPosition({4.0f, 0.0f, 0.0f});
    auto& object = scene.CreateObject("Ladybug");
    object.GetTransform().SetLocalScale({0.8f, 0.8f, 1.0f});
    auto& ladybug = object.AddComponent<Ladybug>();
    ladybug.startPoint = &start;
    ladybug.endPoint = &end;
    host.RunFrames(1);

    // Walking: a press makes the whole way take 1 s instead of 2.
    host.RunFor(0.5);
    ladybug.OnPointerDown({});
    host.RunFor(0.8);
    EXPECT_NEAR(object.GetTransform().LocalPosition().x, 4.0f, 0.1f);
    EXPECT_EQ(ladybug.CurrentAnimation(), ladybug.animationIdle);

    // Resting at the end: presses do nothing; the hurry ends 3 s after the press, in the middle of the turn
    // (the rest lasts 2 s from the arrival at about 1.25 s, the turn 0.3 s after).
    EXPECT_TRUE(ladybug.IsTurning());
    ladybug.OnPointerDown({});
    host.RunFor(3.0 - 0.8 - 0.05);
    float midTurn = object.GetTransform().LocalScale().x;
    host.RunFor(0.1);
    EXPECT_LT(std::fabs(midTurn), 0.8f) << "the hurry ended during the turn";
    EXPECT_NEAR(std::fabs(object.GetTransform().LocalScale().x), 0.8f, 1e-4);
    host.RunFor(6.0);
    EXPECT_NEAR(std::fabs(object.GetTransform().LocalScale().x), 0.8f, 1e-4);
}
