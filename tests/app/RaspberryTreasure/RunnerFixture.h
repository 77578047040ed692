/*
 * Builds a small runner scene in code and hands out references to components that live on the
 * scene's objects. The bar and the runner are made while the fixture itself is constructed; the
 * factory, obstacles, rockets and gifts are made when a test asks for them. The runner and the
 * factory draw from one shared ScriptedRandom, so queued values are used up in the order the two
 * ask. Call Settle after the wiring and before acting on the objects.
 */
#pragma once
// The runner's pieces on a bare scene, wired by hand: a bar of plain icons, a runner with its five states
// and its rig and animator, a factory with one obstacle, scripted or seeded draws, and sounds and haptics
// that record.
#include <deque>
#include <string>
#include <vector>

#include "MiniGames/ISoundPlayer.h"
#include "MiniGames/MiniGameSceneKit.h"
#include "MiniGames/RaspberryTreasure/GiftsProgressBar.h"
#include "MiniGames/RaspberryTreasure/Obstacle.h"
#include "MiniGames/RaspberryTreasure/ObstaclesFactory.h"
#include "MiniGames/RaspberryTreasure/ProgressBarIconRunner.h"
#include "MiniGames/RaspberryTreasure/RaspberryTreasureGift.h"
#include "MiniGames/RaspberryTreasure/RaspberryTreasureTags.h"
#include "MiniGames/RaspberryTreasure/RocketBooster.h"
#include "MiniGames/RaspberryTreasure/Runner.h"
#include "MiniGames/RaspberryTreasure/RunnerBoostState.h"
#include "MiniGames/RaspberryTreasure/RunnerCrashState.h"
#include "MiniGames/RaspberryTreasure/RunnerInvulnerableState.h"
#include "MiniGames/RaspberryTreasure/RunnerJumpState.h"
#include "MiniGames/RaspberryTreasure/RunnerMoveState.h"
#include "MiniGames/RaspberryTreasure/RunnerRig.h"
#include "Services/ActivitySelecting/SeededRandomGenerator.h"
#include "engine/haptics/RecordingHaptics.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/testing/TestHost.h"

namespace app::testing {

// Keeps the sound names in the order they were played and drops the other two arguments, so a test
// can tell what sounded and when in the sequence, but not from which source.
class RecordingSounds final : public ISoundPlayer {
public:
    void Play(const std::string& name, SoundSource, float) override { played.push_back(name); }
    std::vector<std::string> played;
};

// Draws from a script while it lasts, then from a seed; a one-value range takes nothing from the script. A
// queued chance v in [0, 1] answers a draw over the factory's fine range, any other draw takes the value.
class ScriptedRandom final : public IRandomGenerator {
public:
    int Range(int minInclusive, int maxExclusive) override {
        // Range(3, 4) can only be 3, so it is answered without touching the script. A pick from a
        // one-entry list therefore doesn't shift the values queued for later draws.
        if (maxExclusive - minInclusive == 1) return minInclusive;
        if (!script.empty()) {
            double v = script.front();
            script.pop_front();
            // The chance is scaled onto the last allowed value, not the exclusive bound: for
            // Range(0, 10001), 0.5 gives 5000 and 1.0 gives 10000, which is still in range.
            if (maxExclusive - minInclusive > 1000) return minInclusive + static_cast<int>(v * (maxExclusive - 1 - minInclusive));
            // The value is truncated and returned as it stands, neither offset by minInclusive nor
            // checked against the range, so a test must queue numbers that fit the draw they are
            // meant for.
            return static_cast<int>(v);
        }
        return seeded.Range(minInclusive, maxExclusive);
    }
    // Used from the front, one value for each draw over more than one value. Values left over stay
    // queued and answer whatever draw comes next.
    std::deque<double> script;
    // The fixed seed keeps draws beyond the script the same from run to run.
    SeededRandomGenerator seeded{7};
};

// Members are initialised in declaration order, and this order matters: the host comes before the
// scene, and the sounds, haptics and random come before the bar and runner, whose makers pass them
// to Construct. Moving bar or runner higher would hand out objects that are not yet constructed.
struct RunnerFixture {
    engine::TestHost host;
    engine::Scene& scene = engine::SceneManager::Current().CreateScene("RunnerTest");
    RecordingSounds sounds;
    engine::RecordingHaptics haptics;
    ScriptedRandom random;
    GiftsProgressBar& bar = MakeBar();
    Runner& runner = MakeRunner();

    GiftsProgressBar& MakeBar() {
        auto& b = scene.CreateObject("Bar").AddComponent<GiftsProgressBar>();
        b.Construct(sounds, haptics);
        b.giftMovingDuration = 0.3f;
        // Both templates build the same bare icon under whichever parent they are given, so the
        // bar can make icons without any artwork.
        b.iconTemplate1 = b.iconTemplate2 = [](engine::GameObject& parent) -> ProgressBarIconRunner& {
            return parent.CreateChild("Icon").AddComponent<ProgressBarIconRunner>();
        };
        return b;
    }

    Runner& MakeRunner() {
        auto& o = scene.CreateObject("Runner");
        // Wired before it wakes, as a built scene is.
        o.SetActive(false);
        // Starts at ground height, the same Runner::GroundY that a finished jump has to come back
        // to.
        o.GetTransform().SetLocalPosition({-3.5f, Runner::GroundY, 0.0f});
        auto& r = o.AddComponent<Runner>();
        r.Construct(sounds, haptics, random);
        r.crashState = &o.AddComponent<RunnerCrashState>();
        r.moveState = &o.AddComponent<RunnerMoveState>();
        r.jumpState = &o.AddComponent<RunnerJumpState>();
        r.invulnerableState = &o.AddComponent<RunnerInvulnerableState>();
        r.boostState = &o.AddComponent<RunnerBoostState>();
        // The links go both ways: the runner points to its five states, and each state points back
        // to the runner it steers. A state left out here would have no runner to act on.
        r.crashState->runner = r.moveState->runner = r.jumpState->runner = &r;
        r.invulnerableState->runner = r.boostState->runner = &r;
        r.animator = &RunnerRig::Add(o, "Squirrel", {-0.3f, -0.3f, 0.0f},
                                     MiniGameSceneKit::LoadAnimator(RunnerRig::AnimatorName));
        o.SetActive(true);
        return r;
    }

    // Static, so that its address can serve as the factory's gift template while tests also call
    // it directly. The tag and the collider let a touch on the object be recognised as a gift.
    static RaspberryTreasureGift& MakeGift(engine::GameObject& parent) {
        auto& o = parent.CreateChild("Gift");
        o.SetTag(RaspberryTreasureTags::Gifts);
        o.AddComponent<engine::BoxCollider2D>();
        return o.AddComponent<RaspberryTreasureGift>();
    }

    static RocketBooster& MakeRocket(engine::GameObject& parent) {
        auto& o = parent.CreateChild("Rocket");
        o.SetTag(RaspberryTreasureTags::Rocket);
        o.AddComponent<engine::BoxCollider2D>();
        return o.AddComponent<RocketBooster>();
    }

    static Obstacle& MakeObstacle(engine::GameObject& parent) {
        auto& o = parent.CreateChild("Obstacle");
        o.SetTag(RaspberryTreasureTags::Obstacles);
        o.AddComponent<engine::BoxCollider2D>();
        auto& obstacle = o.AddComponent<Obstacle>();
        // The anchors are separate empty children, so each of the three fields points to its own
        // object.
        obstacle.giftAnchor = &o.CreateChild("GiftAnchor");
        obstacle.giftSecondAnchor = &o.CreateChild("GiftSecondAnchor");
        obstacle.roadGiftAnchor = &o.CreateChild("RoadGiftAnchor");
        return obstacle;
    }

    // Uses the finished bar and runner, so it can't run before them; a derived fixture may call it
    // from its own member initialisers, since the base is complete by then. Each call creates
    // another factory object.
    ObstaclesFactory& MakeFactory() {
        auto& f = scene.CreateObject("Factory").AddComponent<ObstaclesFactory>();
        f.Construct(bar, sounds, haptics, random);
        f.runner = &runner;
        f.obstacleTemplates.push_back(&MakeObstacle);
        f.giftTemplate = &MakeGift;
        f.rocketTemplate = &MakeRocket;
        return f;
    }

    // Lets the scene's components wake and start.
    void Settle() { host.RunFrames(2); }
};

}  // namespace app::testing
