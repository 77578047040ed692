#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "MiniGames/RaspberryTreasure/ObstaclesMover.h"
#include "MiniGames/RaspberryTreasure/ParallaxBackground.h"
#include "RunnerFixture.h"
#include "engine/anim/Animator.h"
#include "engine/testing/InputScript.h"

using namespace app;
using namespace app::testing;

namespace {

struct Running : RunnerFixture {
    ObstaclesFactory& factory = MakeFactory();
    ObstaclesMover& mover = MakeMover();
    ParallaxBackground& background = scene.CreateObject("Background").AddComponent<ParallaxBackground>();
    engine::InputScript input{host};
    Obstacle& obstacle = MakeObstacle(scene.CreateObject("Road"));
    RocketBooster& rocket = MakeRocket(scene.CreateObject("Sky"));
    RaspberryTreasureGift& gift = MakeGift(scene.CreateObject("Air"));
    std::vector<std::string> events;
    std::vector<engine::Subscription> subscriptions;

    ObstaclesMover& MakeMover() {
        auto& m = scene.CreateObject("Mover").AddComponent<ObstaclesMover>();
        m.Construct(factory);
        m.startAnchor = &scene.CreateObject("Start");
        m.startAnchor->GetTransform().SetLocalPosition({40.0f, 0.0f, 0.0f});
        m.finishAnchor = &scene.CreateObject("Finish");
        m.finishAnchor->GetTransform().SetLocalPosition({-40.0f, 0.0f, 0.0f});
        return m;
    }

    // Slid in and running.
    explicit Running(bool slideIn = true) {
        bar.Init(true);
        factory.Setup();
        factory.SetStage(0);
        Settle();
        subscriptions.push_back(runner.OnStand.Subscribe([this] { events.push_back("stand"); }));
        subscriptions.push_back(runner.OnMove.Subscribe([this] { events.push_back("move"); }));
        subscriptions.push_back(runner.OnGiftCollected.Subscribe([this](RaspberryTreasureGift&) { events.push_back("gift"); }));
        runner.Setup(mover, background, MiniGameNames::RaspberryTreasure);
        if (slideIn) host.RunFor(1.1);
    }
    void Touch(engine::Component& c) { runner.OnTriggerEnter2D(*c.GetGameObject().GetComponent<engine::BoxCollider2D>()); }
    void Tap() { input.Tap({960.0f, 540.0f}); }
    bool In(IRunnerState* s) const { return runner.CurrentState() == s; }
    bool Played(const std::string& sound) const {
        return std::find(sounds.played.begin(), sounds.played.end(), sound) != sounds.played.end();
    }
};

}  // namespace

// A tap jumps only from the move state and not while the runner is held; a tap in the air does nothing;
// the jump lands back in the move state.
TEST(RunnerStates, TapJumpsOnlyWhenRunningFree) {
    Running r(false);
    r.Tap();
    EXPECT_TRUE(r.In(r.runner.moveState)) << "held during the slide-in";
    r.host.RunFor(1.1);
    ASSERT_FALSE(r.runner.Blocked());
    r.runner.SetBlocked(true);
    r.Tap();
    EXPECT_TRUE(r.In(r.runner.moveState)) << "held by the game";
    r.runner.SetBlocked(false);
    r.Tap();
    EXPECT_TRUE(r.In(r.runner.jumpState));
    r.host.RunFor(0.5);
    r.Tap();
    EXPECT_TRUE(r.In(r.runner.jumpState));
    r.host.RunFor(0.8);
    EXPECT_TRUE(r.In(r.runner.moveState));
    EXPECT_NEAR(r.runner.GetTransform().LocalPosition().y, Runner::GroundY, 1e-4);
    EXPECT_NE(std::find(r.sounds.played.begin(), r.sounds.played.end(), "RaspberryTreasureJumpSq"), r.sounds.played.end());
}

// The tutorial's hold survives the end of the slide-in; each hold is released only by its owner.
TEST(RunnerStates, SlideInDoesNotReleaseTheTutorialsHold) {
    Running r(false);
    r.runner.SetBlocked(RunnerBlockReason::Tutorial, true);
    r.host.RunFor(1.5);
    EXPECT_FALSE(r.runner.IsBlockedBy(RunnerBlockReason::SlideIn));
    EXPECT_TRUE(r.runner.Blocked());
    r.Tap();
    EXPECT_TRUE(r.In(r.runner.moveState));
    r.Touch(r.obstacle);
    EXPECT_TRUE(r.events.empty()) << "no crash while held";
    r.runner.SetBlocked(RunnerBlockReason::Tutorial, false);
    EXPECT_FALSE(r.runner.Blocked());
}

// A front crash stops the world for 2 s, a landing on an obstacle for 1.17 s; then 0.83 s of recovery
// before the world goes on, and 0.5 s more before the runner runs again. The obstacle hit cannot crash the
// runner twice, and nothing counts until the runner runs again.
TEST(RunnerStates, CrashTimelines) {
    struct Case {
        bool front;
        double crash;
    };
    for (const Case c : {Case{true, 2.0}, Case{false, 1.17}}) {
        SCOPED_TRACE(c.front ? "front" : "up");
        Running r;
        if (!c.front) {
            r.Tap();
            r.Touch(r.obstacle);
            EXPECT_TRUE(r.events.empty()) << "harmless while rising";
            r.host.RunFor(0.85);  // the descent
            r.obstacle.Clear();
        }
        r.Touch(r.obstacle);
        ASSERT_EQ(r.events, std::vector<std::string>{"stand"});
        EXPECT_TRUE(r.obstacle.Activated());
        r.Touch(r.obstacle);
        r.Touch(r.gift);
        EXPECT_EQ(r.events.size(), 1u);
        r.host.RunFor(c.crash + 0.83 - 0.05);
        EXPECT_EQ(r.events.size(), 1u);
        r.host.RunFor(0.1);
        EXPECT_EQ(r.events.back(), "move");
        EXPECT_TRUE(r.In(r.runner.invulnerableState));
        r.host.RunFor(0.5);
        EXPECT_TRUE(r.In(r.runner.moveState));
        r.Touch(r.gift);
        EXPECT_EQ(r.events.back(), "gift");
    }
}

// A rocket caught in a jump starts one boost: 1 s later the obstacles run at 15 for 8 s; meanwhile they
// do no harm, gifts still count and taps do nothing. A rocket touched on the ground is ignored.
TEST(RunnerStates, RocketBoostsOnceAndOnlyFromAJump) {
    Running r;
    r.Touch(r.rocket);
    EXPECT_FALSE(r.runner.IsBoost());
    r.Tap();
    r.Touch(r.rocket);
    r.Touch(r.rocket);
    EXPECT_TRUE(r.runner.IsBoost());
    r.host.RunFor(1.2);
    EXPECT_TRUE(r.In(r.runner.boostState));
    EXPECT_FLOAT_EQ(r.mover.Speed(), 15.0f);
    r.Touch(r.obstacle);
    r.Touch(r.gift);
    r.Tap();
    EXPECT_EQ(r.events, std::vector<std::string>{"gift"});
    EXPECT_TRUE(r.In(r.runner.boostState));
    r.host.RunFor(7.9);
    EXPECT_FALSE(r.runner.IsBoost());
    EXPECT_TRUE(r.In(r.runner.moveState));
    EXPECT_FLOAT_EQ(r.mover.Speed(), 4.0f);
    r.Touch(r.rocket);
    EXPECT_FALSE(r.runner.IsBoost()) << "the same rocket boosts once";
}

// Each state sets the character animation named for it, and the clips sound the moment: a run is Start1 on
// heads and Start2 on tails, a jump one of Jump1..Jump3 with its take-off and landing, a front crash
// CrashFront, a landing on an obstacle CrashUp, the recovery Move, the boost Booster.
TEST(RunnerStates, EachStatePlaysTheAnimationNamedForIt) {
    struct Case {
        const char* animation;
        std::function<void(Running&)> act;
        std::vector<std::string> sounds;
    };
    auto run = [](double draw) {
        return [draw](Running& r) {
            r.random.script = {0.0, draw};  // the jump's pick, then the next run's heads or tails
            r.runner.JumpHandler().Forget();
            r.host.RunFor(1.3);
        };
    };
    auto jump = [](double pick) {
        return [pick](Running& r) {
            r.random.script = {pick};
            r.Tap();
            r.host.RunFor(1.12);  // down, not yet running again
        };
    };
    const Case cases[] = {
        {"Start1", run(1.0), {}},
        {"Start2", run(0.0), {}},
        {"Jump1", jump(0.0), {"RaspberryTreasureJumpSq", "RaspberryTreasureLanding"}},
        {"Jump2", jump(1.0), {"RaspberryTreasureJumpSq", "RaspberryTreasureLanding"}},
        {"Jump3", jump(2.0), {"RaspberryTreasureJumpSq", "RaspberryTreasureLanding"}},
        {"CrashFront", [](Running& r) { r.Touch(r.obstacle); r.host.RunFrames(2); }, {"RaspberryTreasureCrush"}},
        {"CrashUp",
         [](Running& r) {
             r.Tap();
             r.host.RunFor(0.85);
             r.Touch(r.obstacle);
             r.host.RunFrames(2);
         },
         {"RaspberryTreasureCrush"}},
        {"Move", [](Running& r) { r.Touch(r.obstacle); r.host.RunFor(2.0 + 0.83 + 0.1); }, {}},
        {"Booster",
         [](Running& r) {
             r.Tap();
             r.Touch(r.rocket);
             r.host.RunFor(1.1);
         },
         {"RaspberryTreasureBoosterMove"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.animation);
        Running r;
        r.sounds.played.clear();
        c.act(r);
        ASSERT_TRUE(r.runner.animator->HasController());
        EXPECT_EQ(r.runner.animator->CurrentState(), c.animation);
        for (const auto& sound : c.sounds) EXPECT_TRUE(r.Played(sound)) << sound;
    }
}
