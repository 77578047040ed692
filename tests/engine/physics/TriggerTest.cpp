#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/ITriggerHandler.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestHost.h"

using namespace engine;

namespace {

using Trace = std::vector<std::string>;

// Records "<self> enter <other>" / "<self> exit <other>"; optional reactions run inside the callback.
class TriggerLog : public Component, public ITriggerHandler {
public:
    explicit TriggerLog(Trace* trace) : trace_(trace) {}
    std::function<void(Collider2D&)> onEnter;

    void OnTriggerEnter2D(Collider2D& other) override {
        trace_->push_back(Name() + " enter " + other.Name());
        if (onEnter) onEnter(other);
    }
    void OnTriggerExit2D(Collider2D& other) override { trace_->push_back(Name() + " exit " + other.Name()); }

private:
    Trace* trace_;
};

// Moves its object along x in Update, one step a frame, the way a tween does.
class Slide : public Component {
public:
    Slide(float from, float speed) : speed_(speed), x_(from) {}
    float speed_;

protected:
    void Update() override {
        x_ += speed_ * static_cast<float>(Runtime::Current().GetTime().deltaTime);
        GetTransform().SetPosition({x_, 0.0f, 0.0f});
    }

private:
    float x_;
};

struct TriggerFixture : ::testing::Test {
    Trace trace;
    TestHost host;
    Scene& scene = SceneManager::Current().CreateScene("Triggers");

    GameObject& Box(const std::string& name, Vector2 at, bool log = true) {
        GameObject& o = scene.CreateObject(name);
        o.GetTransform().SetPosition({at.x, at.y, 0.0f});
        o.AddComponent<BoxCollider2D>(Vector2{1.0f, 1.0f});
        if (log) o.AddComponent<TriggerLog>(&trace);
        return o;
    }
    void Step() { Physics2D::Current().SimulateTriggers(); }
};

TEST_F(TriggerFixture, MovingBoxesEnterOncePerNewOverlapAndExitOnSeparation) {
    Box("still", {0.0f, 0.0f});
    GameObject& mover = Box("mover", {-3.0f, 0.0f});
    Slide& slide = mover.AddComponent<Slide>(-3.0f, 3.0f);

    // Overlap spans x in [-1, 1]; at 3 units/s it starts within the first second.
    ASSERT_TRUE(host.RunUntil([&] { return !trace.empty(); }, 2.0));
    float xAtEnter = mover.GetTransform().Position().x;
    EXPECT_GE(xAtEnter, -1.0f);
    // 60 frames share 50 fixed steps, so at most one frame passes without a step.
    EXPECT_LE(xAtEnter, -1.0f + 2.0f * 3.0f / 60.0f + 1e-4f) << "enter must come with the first step that touches";
    // Both sides hear it, the collider that joined the world first first.
    EXPECT_EQ(trace, (Trace{"still enter mover", "mover enter still"}));

    host.RunFor(0.5);  // still overlapping: nothing new
    EXPECT_EQ(trace.size(), 2u);

    ASSERT_TRUE(host.RunUntil([&] { return trace.size() > 2; }, 2.0));
    EXPECT_GT(mover.GetTransform().Position().x, 1.0f);
    EXPECT_EQ(trace, (Trace{"still enter mover", "mover enter still", "still exit mover", "mover exit still"}));

    slide.speed_ = -3.0f;  // back again: a new overlap, a new enter
    ASSERT_TRUE(host.RunUntil([&] { return trace.size() > 4; }, 2.0));
    EXPECT_EQ(trace.size(), 6u);
    EXPECT_EQ(trace[4], "still enter mover");
}

TEST_F(TriggerFixture, RunsFromTheFixedStepAtFiftyHertz) {
    Box("a", {0.0f, 0.0f});
    Box("b", {0.5f, 0.0f});
    int steps = 0;
    host.GetRuntime().AddPhaseCallback(FramePhase::FixedUpdate, 1, [&] { ++steps; });
    host.RunFor(1.0);
    EXPECT_NEAR(steps, 50, 1);
    EXPECT_EQ(trace, (Trace{"a enter b", "b enter a"}));
}

TEST_F(TriggerFixture, InactiveOrDisabledCollidersTakePartInNothing) {
    Box("a", {0.0f, 0.0f});
    GameObject& b = Box("b", {0.5f, 0.0f});
    auto* collider = b.GetComponent<BoxCollider2D>();
    collider->SetEnabled(false);
    Step();
    EXPECT_TRUE(trace.empty());
    EXPECT_EQ(Physics2D::Current().OverlapPointAll({0.5f, 0.0f}).size(), 1u);
    EXPECT_FALSE(collider->OverlapPoint({0.5f, 0.0f}));

    collider->SetEnabled(true);
    Step();
    EXPECT_EQ(trace, (Trace{"a enter b", "b enter a"}));

    // Leaving the world while in a pair exits at once; the deactivated side's own handler hears nothing.
    trace.clear();
    b.SetActive(false);
    EXPECT_EQ(trace, (Trace{"a exit b"}));
    EXPECT_EQ(Physics2D::Current().OverlapPointAll({0.5f, 0.0f}).size(), 1u);
    Step();
    EXPECT_EQ(trace.size(), 1u);

    trace.clear();
    b.SetActive(true);
    Step();
    EXPECT_EQ(trace, (Trace{"a enter b", "b enter a"}));

    // Disabling only the collider: both objects are still active, so both hear the exit.
    trace.clear();
    collider->SetEnabled(false);
    EXPECT_EQ(trace, (Trace{"a exit b", "b exit a"}));
}

TEST_F(TriggerFixture, DestroyedColliderExitsWhileStillAlive) {
    Box("a", {0.0f, 0.0f});
    GameObject& b = Box("b", {0.5f, 0.0f}, false);
    Step();
    EXPECT_EQ(trace, (Trace{"a enter b"}));
    b.Destroy();
    host.RunFrames(1);  // the exit names the dying collider, read during the end-of-frame teardown
    EXPECT_EQ(trace, (Trace{"a enter b", "a exit b"}));
    EXPECT_EQ(Physics2D::Current().ColliderCount(), 1u);
    EXPECT_EQ(Physics2D::Current().TouchingPairCount(), 0u);
}

TEST_F(TriggerFixture, HandlersMayDisableAndDestroyDuringDelivery) {
    GameObject& a = Box("a", {0.0f, 0.0f});
    GameObject& b = Box("b", {0.2f, 0.0f});
    GameObject& c = Box("c", {0.4f, 0.0f});
    // a hears b first (pairs go in id order) and pulls c out before c's pairs are delivered.
    a.GetComponent<TriggerLog>()->onEnter = [&](Collider2D& other) {
        if (other.Name() == "b") c.GetComponent<BoxCollider2D>()->SetEnabled(false);
    };
    b.GetComponent<TriggerLog>()->onEnter = [&](Collider2D& other) { other.GetGameObject().Destroy(); };
    Step();
    EXPECT_EQ(trace, (Trace{"a enter b", "b enter a"}));
    host.RunFrames(2);
    EXPECT_EQ(trace, (Trace{"a enter b", "b enter a", "b exit a"}));
    EXPECT_EQ(Physics2D::Current().ColliderCount(), 1u);  // c disabled, a destroyed
}

TEST_F(TriggerFixture, PartnerDisabledDuringItsEnterGetsNoLateEnter) {
    GameObject& a = Box("a", {0.0f, 0.0f});
    GameObject& b = Box("b", {0.5f, 0.0f});
    a.GetComponent<TriggerLog>()->onEnter = [&](Collider2D&) { b.GetComponent<BoxCollider2D>()->SetEnabled(false); };
    Step();
    EXPECT_EQ(trace, (Trace{"a enter b", "a exit b"}));
    Step();
    EXPECT_EQ(trace.size(), 2u);
}

TEST_F(TriggerFixture, CollidersOfOneObjectNeverPair) {
    GameObject& a = Box("a", {0.0f, 0.0f});
    a.AddComponent<CircleCollider2D>(0.5f);
    Step();
    EXPECT_TRUE(trace.empty());
}

}  // namespace
