#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "MiniGames/ISoundPlayer.h"
#include "MiniGames/MiniGameSceneKit.h"
#include "MiniGames/RaspberryTreasure/GiftRig.h"
#include "MiniGames/RaspberryTreasure/GiftsProgressBar.h"
#include "MiniGames/RaspberryTreasure/Obstacle.h"
#include "MiniGames/RaspberryTreasure/ObstacleRig.h"
#include "MiniGames/RaspberryTreasure/ProgressBarIconRunner.h"
#include "MiniGames/RaspberryTreasure/RaspberryTreasureGift.h"
#include "MiniGames/RaspberryTreasure/RaspberryTreasureRocketEventsHandler.h"
#include "MiniGames/RaspberryTreasure/RocketBooster.h"
#include "MiniGames/RaspberryTreasure/RocketRig.h"
#include "engine/anim/Animator.h"
#include "engine/haptics/IHaptics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/testing/TestHost.h"

using namespace app;

namespace {

// Sounds and haptics in one log, so their order shows.
class Feedback final : public ISoundPlayer, public engine::IHaptics {
public:
    void Play(const std::string& name, SoundSource, float) override { log.push_back(name); }
    void Play(engine::HapticPreset preset) override { log.push_back(engine::ToString(preset)); }
    void Emphasis(float, float) override {}
    std::vector<std::string> log;
};

// An obstacle carrying a gift and the rocket, all on their rigs and animators from the built content, and a
// bar with icons to take the gift in.
struct Pickups {
    engine::TestHost host;
    engine::Scene& scene = engine::SceneManager::Current().CreateScene("PickupsTest");
    Feedback feedback;
    GiftsProgressBar& bar = MakeBar();
    Obstacle& obstacle = MakeObstacle();
    RaspberryTreasureGift& gift = MakeGift();
    RocketBooster& rocket = MakeRocket();

    GiftsProgressBar& MakeBar() {
        auto& b = scene.CreateObject("Bar").AddComponent<GiftsProgressBar>();
        b.Construct(feedback, feedback);
        b.giftMovingDuration = 0.3f;
        b.iconTemplate1 = b.iconTemplate2 = [](engine::GameObject& parent) -> ProgressBarIconRunner& {
            return parent.CreateChild("Icon").AddComponent<ProgressBarIconRunner>();
        };
        b.Init(true);
        return b;
    }

    Obstacle& MakeObstacle() {
        auto& o = scene.CreateObject("Stump");
        auto& result = o.AddComponent<Obstacle>();
        result.animator = &ObstacleRig::Add(o, "Stump", MiniGameSceneKit::LoadAnimator(ObstacleRig::AnimatorName));
        result.giftAnchor = &o.CreateChild("GiftAnchor");
        return result;
    }

    RaspberryTreasureGift& MakeGift() {
        auto& g = scene.CreateObject("Gift").AddComponent<RaspberryTreasureGift>();
        GiftRig::Add(g, MiniGameSceneKit::LoadAnimator(GiftRig::AnimatorName));
        obstacle.SetupGift(g, feedback, feedback);
        return g;
    }

    RocketBooster& MakeRocket() {
        auto& o = scene.CreateObject("Rocket");
        auto& r = o.AddComponent<RocketBooster>();
        r.animator = &RocketRig::Add(o, MiniGameSceneKit::LoadAnimator(RocketRig::AnimatorName));
        r.raspberryTreasureRocketEventsHandler = &o.AddComponent<RaspberryTreasureRocketEventsHandler>();
        obstacle.SetupRocket(r, feedback, feedback);
        return r;
    }

    explicit Pickups(int stage = 0) {
        obstacle.SetStage(stage);
        host.RunFrames(2);
        for (auto* a : {obstacle.animator, rocket.animator}) EXPECT_TRUE(a->HasController());
        for (auto* a : gift.animator) EXPECT_TRUE(a->HasController());
    }

    engine::Animator& Look() { return *gift.animator[static_cast<size_t>(gift.CurrentStage())]; }
    engine::GameObject& RocketPart(const char* path) { return rocket.GetTransform().Find(path)->GetGameObject(); }
};

struct TriggerCase {
    const char* name;
    int stage;
    std::function<void(Pickups&)> act;
    std::function<engine::Animator&(Pickups&)> animator;
    const char* state;
};

// Every way the game asks a pick-up or an obstacle to move lands its animator in the state of that name (the
// gift on the look of its stage, with the other looks hidden).
TEST(PickupAnimations, EachTriggerPlaysTheStateNamedForIt) {
    auto obstacle = [](Pickups& p) -> engine::Animator& { return *p.obstacle.animator; };
    auto rocket = [](Pickups& p) -> engine::Animator& { return *p.rocket.animator; };
    auto look = [](Pickups& p) -> engine::Animator& { return p.Look(); };
    const TriggerCase cases[] = {
        {"obstacle crushed", 0, [](Pickups& p) { p.obstacle.Crush(); }, obstacle, "Crush"},
        {"obstacle cleared after a crush", 0, [](Pickups& p) { p.obstacle.Crush(); p.host.RunFor(0.5); p.obstacle.Clear(); },
         obstacle, "Clear"},
        {"rocket placed", 0, [](Pickups& p) { p.obstacle.ActivateRocket(true); }, rocket, "Idle"},
        {"rocket caught, after its flight", 0,
         [](Pickups& p) { p.obstacle.ActivateRocket(true); p.rocket.PlayCollect(); p.host.RunFor(0.81); }, rocket, "Collect"},
        {"rocket back on idle after a catch", 0,
         [](Pickups& p) { p.obstacle.ActivateRocket(true); p.rocket.PlayCollect(); p.host.RunFor(0.81); p.rocket.PlayIdle(); },
         rocket, "Idle"},
        {"gift placed at stage 0", 0, [](Pickups& p) { p.obstacle.ActivateGift(true); }, look, "Idle"},
        {"gift placed at stage 2", 2, [](Pickups& p) { p.obstacle.ActivateGift(true); }, look, "Idle"},
        {"gift falling at stage 1", 1, [](Pickups& p) { p.gift.GetGameObject().SetActive(true); p.gift.ActivateMove(1); }, look, "Move"},
        {"gift caught at stage 1", 1, [](Pickups& p) { p.obstacle.ActivateGift(true); p.gift.PlayCollect(); }, look, "Collect"},
        {"gift arriving at stage 2", 2,
         [](Pickups& p) { p.obstacle.ActivateGift(true); p.gift.PlayCollect(); p.host.RunFor(0.3); p.gift.PlayProgress(); },
         look, "Progress"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Pickups p(c.stage);
        c.act(p);
        p.host.RunFrames(2);
        auto& animator = c.animator(p);
        EXPECT_EQ(animator.CurrentState(), c.state);
        EXPECT_TRUE(animator.GetGameObject().ActiveInHierarchy());
        for (auto* other : p.gift.animator) {
            if (other != &p.Look()) {
                EXPECT_FALSE(other->GetGameObject().ActiveSelf());
            }
        }
    }
}

// A crush leaves the obstacle squashed onto the road and cracked until it is cleared for its next run.
TEST(PickupAnimations, CrushSquashesTheObstacleUntilItIsCleared) {
    Pickups p;
    auto& picture = p.obstacle.GetTransform().Find("Picture")->GetGameObject();
    auto& crack = p.obstacle.GetTransform().Find("Picture/Crack")->GetGameObject();
    p.obstacle.Crush();
    p.host.RunFor(1.0);
    EXPECT_LT(picture.GetTransform().LocalScale().y, 0.8f);
    EXPECT_FLOAT_EQ(crack.GetComponent<engine::SpriteRenderer>()->GetColor().a, 1.0f);
    p.obstacle.Clear();
    p.host.RunFrames(2);
    EXPECT_FLOAT_EQ(picture.GetTransform().LocalScale().y, 1.0f);
    EXPECT_FLOAT_EQ(crack.GetComponent<engine::SpriteRenderer>()->GetColor().a, 0.0f);
}

// The catch is felt and heard once per collect, from the collect clip: nothing when the gift is placed or
// its obstacle cleared, nothing again when the collected gift comes back on a later run, once more on its
// next catch.
TEST(PickupAnimations, GiftCollectIsFeltThenHeardOncePerCatch) {
    Pickups p(1);
    p.obstacle.ActivateGift(true);
    p.host.RunFor(1.0);
    EXPECT_TRUE(p.feedback.log.empty());

    p.bar.AddGift(p.gift);
    p.host.RunFrames(3);
    EXPECT_EQ(p.feedback.log, (std::vector<std::string>{"Soft", "RaspberryTreasureCollect"}));
    p.host.RunFor(3.0);
    ASSERT_FALSE(p.gift.GetGameObject().ActiveSelf()) << "taken in by the bar";
    p.feedback.log.clear();

    p.obstacle.Clear();
    p.obstacle.ActivateGift(true);
    p.host.RunFor(1.0);
    EXPECT_TRUE(p.feedback.log.empty()) << "the gift's return replays nothing";
    EXPECT_EQ(p.Look().CurrentState(), "Idle");

    p.gift.SetCollected(true);
    p.gift.PlayCollect();
    p.host.RunFor(1.0);
    EXPECT_EQ(p.feedback.log, (std::vector<std::string>{"Soft", "RaspberryTreasureCollect"}));
}

// A collect still pending when the gift is hidden (its clip never ran) is dropped by the next placement, so
// a gift coming back on a new run does not announce an old catch.
TEST(PickupAnimations, PendingCollectIsDroppedWhenTheGiftIsPlacedAgain) {
    Pickups p;
    p.obstacle.ActivateGift(true);
    p.host.RunFrames(2);
    p.gift.PlayCollect();
    p.gift.GetGameObject().SetActive(false);
    p.host.RunFrames(2);
    p.obstacle.ActivateGift(true);
    p.host.RunFor(1.0);
    EXPECT_TRUE(p.feedback.log.empty());
    EXPECT_EQ(p.Look().CurrentState(), "Idle");
}

// The rocket is heard once it has flown off (from its collect clip), is gone 0.82 s later, and comes back on
// its next placement whole, idling and silent.
TEST(PickupAnimations, RocketCollectIsHeardOnceAfterItsFlight) {
    Pickups p;
    p.obstacle.ActivateRocket(true);
    p.host.RunFrames(2);
    p.rocket.SetCollected(true);
    p.rocket.PlayCollect();
    p.host.RunFor(0.7);
    EXPECT_TRUE(p.feedback.log.empty()) << "still flying";
    p.host.RunFor(0.2);
    EXPECT_EQ(p.feedback.log, (std::vector<std::string>{"RaspberryTreasureCollectBooster"}));
    p.host.RunFor(1.0);
    ASSERT_FALSE(p.rocket.GetGameObject().ActiveSelf());

    p.obstacle.Clear();
    p.obstacle.ActivateRocket(true);
    p.host.RunFrames(2);
    EXPECT_EQ(p.feedback.log.size(), 1u);
    EXPECT_EQ(p.rocket.animator->CurrentState(), "Idle");
    EXPECT_FLOAT_EQ(p.RocketPart("Body").GetComponent<engine::SpriteRenderer>()->GetColor().a, 1.0f);
    EXPECT_NEAR(p.RocketPart("Body").GetTransform().LocalScale().x, 1.0f, 1e-4f);
    EXPECT_FLOAT_EQ(p.RocketPart("Body/Flame").GetComponent<engine::SpriteRenderer>()->GetColor().a, 1.0f);
}

}  // namespace
