/*
 * Tests the trigger-driven animator together with the controller data it loads. A small controller
 * is kept as JSON and parsed anew for each use, so that a test can alter one field first. The
 * fixture puts the animator on an object with one child and records the states entered and the
 * methods called by clip events. Time moves in steps of 0.125 s, which fit the clip times exactly.
 * The last test needs no scene: it breaks one field at a time and checks which one the loader
 * blames.
 */
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/anim/AnimationEventReceiver.h"
#include "engine/anim/AnimationLoadError.h"
#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestHost.h"

using namespace engine;
using Json = nlohmann::ordered_json;

namespace {

// Returns a new value on each call, so edits in one test can't reach another. Only "collect" lacks
// "loop" and plays once, which lets its "atEnd" transition fire. Positions are in hundredths of a
// scene unit: a value of 50 moves the object by 0.5.
Json ControllerJson() {
    return Json::parse(R"({
  "animator": "gift",
  "triggers": ["Move", "Collect", "Idle"],
  "defaultState": "Idle",
  "clips": {
    "idle": {"duration": 0.5, "loop": true,
      "timelines": [{"path": "look", "property": "y", "keys": [{"t": 0, "v": 0}, {"t": 0.25, "v": 50}, {"t": 0.5, "v": 0}]}],
      "events": [{"t": 0.25, "function": "Bob"}]},
    "move": {"duration": 1, "loop": true,
      "timelines": [{"path": "", "property": "x", "keys": [{"t": 0, "v": 0}, {"t": 1, "v": 100}]}]},
    "collect": {"duration": 0.5,
      "timelines": [{"path": "look", "property": "alpha", "keys": [{"t": 0, "v": 1}, {"t": 0.5, "v": 0}]},
                    {"path": "look", "property": "sprite", "keys": [{"t": 0, "v": "Gift/open"}]}],
      "events": [{"t": 0.25, "function": "Collect", "arg": "berry"}, {"t": 0.5, "function": "Done", "arg": 3}]}
  },
  "states": {
    "Idle": {"clip": "idle"},
    "Move": {"clip": "move", "speed": 2},
    "Collect": {"clip": "collect"}
  },
  "transitions": [
    {"from": "Idle", "trigger": "Move", "to": "Move"},
    {"from": "*", "trigger": "Collect", "to": "Collect"},
    {"from": "Collect", "atEnd": true, "to": "Idle"},
    {"from": "Move", "trigger": "Idle", "to": "Idle"}
  ]
})");
}

// Goes through text so that the real parser runs; the file name given here is the one that load
// errors report.
std::shared_ptr<const AnimatorController> Controller(const Json& json = ControllerJson()) {
    return AnimatorController::Parse(json.dump(), "gift.json");
}

// A component whose methods clip events call by name.
class GiftEvents : public Component, public AnimationEventReceiver {
public:
    // The list belongs to the fixture and must outlive this component. Handlers may take the
    // event, to read its text or number argument, or take nothing. The cast to int makes the
    // argument 3 read "Done 3".
    explicit GiftEvents(std::vector<std::string>* calls) : calls_(calls) {
        BindAnimationEvent("Bob", [this] { calls_->push_back("Bob"); });
        BindAnimationEvent("Collect", [this](const AnimationEvent& e) { calls_->push_back("Collect " + e.text); });
        BindAnimationEvent("Done", [this](const AnimationEvent& e) {
            calls_->push_back("Done " + std::to_string(static_cast<int>(e.number)));
        });
    }

private:
    std::vector<std::string>* calls_;
};

// Records sprite and alpha changes and ignores colour and sorting. std::to_string prints six
// decimals, hence texts such as "0.750000" in the expected list.
struct RecordingSink : IAnimationVisualSink {
    std::vector<std::string> calls;
    void SetSprite(GameObject& o, const std::string& key) override { calls.push_back(o.Name() + " sprite " + key); }
    void SetColor(GameObject&, Color) override {}
    void SetAlpha(GameObject& o, float a) override { calls.push_back(o.Name() + " alpha " + std::to_string(a)); }
    void SetSorting(GameObject&, const std::string&, int, int) override {}
};

// The declaration order is the build order. The child must exist before the animator gets its
// controller, because the clips address it by the path "look". The lists come before host and so
// are destroyed after it.
struct AnimatorFixture : ::testing::Test {
    std::vector<std::string> calls;
    std::vector<std::string> entered;
    TestHost host;
    Scene& scene = SceneManager::Current().CreateScene("Anim");
    GameObject& object = scene.CreateObject("gift");
    GameObject& look = object.CreateChild("look");
    Animator& animator = object.AddComponent<Animator>(Controller());

    AnimatorFixture() {
        object.AddComponent<GiftEvents>(&calls);
        animator.OnStateEntered.Add([this](const std::string& s) { entered.push_back(s); });
    }
    void Run(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 0.125) host.GetRuntime().StepBy(0.125);
    }
};

}  // namespace

TEST_F(AnimatorFixture, TriggerTakesTheTransitionAndAClipEndReturns) {
    EXPECT_TRUE(animator.IsInState("Idle"));
    // The first step both takes the transition and plays 0.125 s of the clip, so 0.375 s more
    // reaches its 0.5 s end exactly. Nothing is left over, and the state time in Idle is 0.
    animator.SetTrigger("Collect");  // from any state
    Run(0.125);
    EXPECT_TRUE(animator.IsInState("Collect"));
    EXPECT_FALSE(animator.IsTriggerSet("Collect"));
    Run(0.375);
    EXPECT_TRUE(animator.IsInState("Idle"));  // handed over at the clip's end
    EXPECT_EQ(entered, (std::vector<std::string>{"Collect", "Idle"}));
    EXPECT_DOUBLE_EQ(animator.StateTime(), 0.0);
}

TEST_F(AnimatorFixture, TriggerWaitsForAStateThatUsesItAndSurvivesInactivity) {
    object.SetActive(false);
    animator.SetTrigger("Move");
    Run(0.25);
    EXPECT_TRUE(animator.IsInState("Idle"));
    object.SetActive(true);
    Run(0.125);
    EXPECT_TRUE(animator.IsInState("Move"));
    // No transition from Move uses "Move": it stays set until the animator is back in Idle.
    animator.SetTrigger("Move");
    // The waiting "Move" isn't used up by a state that has no transition for it. When "Idle" is
    // set, one step leads to Idle and no further; the next step finds "Move" still set and goes
    // back.
    Run(0.25);
    EXPECT_TRUE(animator.IsInState("Move"));
    animator.SetTrigger("Idle");
    Run(0.125);
    EXPECT_TRUE(animator.IsInState("Idle"));
    Run(0.125);
    EXPECT_TRUE(animator.IsInState("Move"));
    animator.ResetTrigger("Idle");
    EXPECT_FALSE(animator.IsTriggerSet("Idle"));
    // An unknown trigger is only logged as a warning, whereas Play with an unknown state throws.
    animator.SetTrigger("Jump");
    EXPECT_TRUE(host.Logs().Contains(LogLevel::Warning, "no trigger 'Jump'"));
}

TEST_F(AnimatorFixture, ClipEventsCallMethodsByNameOncePerLoop) {
    // Idle lasts 0.5 s with its event at 0.25, so the calls fall at 0.25, 0.75 and 1.25 s.
    Run(1.5);  // three loops of idle
    EXPECT_EQ(calls, (std::vector<std::string>{"Bob", "Bob", "Bob"}));
    calls.clear();
    // Play enters the state directly, without a trigger. "Done" sits at the very end of the clip,
    // at 0.5 s, and must still be called in the step that also hands over to Idle.
    animator.Play("Collect");
    Run(0.5);
    EXPECT_EQ(calls, (std::vector<std::string>{"Collect berry", "Done 3"}));
}

TEST_F(AnimatorFixture, EventWithoutAMethodIsLogged) {
    auto json = ControllerJson();
    json["clips"]["idle"]["events"][0]["function"] = "Wobble";
    // The name is looked up when the event is due, so the run has to reach 0.25 s for the error to
    // be logged.
    animator.SetController(Controller(json));
    Run(0.25);
    EXPECT_TRUE(host.Logs().Contains(LogLevel::Error, "'Wobble'"));
}

TEST_F(AnimatorFixture, ClipsDriveTheObjectAndItsChildrenAtTheStateSpeed) {
    auto sink = std::make_shared<RecordingSink>();
    animator.SetVisualSink(sink);
    Run(0.25);
    EXPECT_FLOAT_EQ(look.GetTransform().LocalPosition().y, 0.5f);
    animator.SetTrigger("Move");
    Run(0.25);  // the state plays at twice the speed: 0.5 s of the clip
    EXPECT_FLOAT_EQ(object.GetTransform().LocalPosition().x, 0.5f);
    // Speed 0 holds the clip where it is. It has to go back to 1 before Collect can advance.
    animator.SetSpeed(0.0f);
    Run(0.25);
    EXPECT_FLOAT_EQ(object.GetTransform().LocalPosition().x, 0.5f);
    animator.SetSpeed(1.0f);
    animator.Play("Collect");
    Run(0.25);
    // Two steps of Collect: alpha falls from 1 to 0 over 0.5 s, giving 0.75 at 0.125 s and 0.5 at
    // 0.25 s. The sprite key holds the same value in both steps and is passed on just once.
    EXPECT_EQ(sink->calls, (std::vector<std::string>{"look alpha 0.750000", "look sprite Gift/open",
                                                     "look alpha 0.500000"}));
    EXPECT_FLOAT_EQ(animator.ClipLength("Collect"), 0.5f);
    EXPECT_THROW(animator.Play("Fly"), std::invalid_argument);
}

TEST_F(AnimatorFixture, MissingChildPathFailsWhenBound) {
    auto json = ControllerJson();
    // Move isn't the state being played, so the exception shows that the paths of all clips are
    // resolved when the controller is set, not when a clip first runs.
    json["clips"]["move"]["timelines"][0]["path"] = "look/ribbon";
    try {
        animator.SetController(Controller(json));
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("'look/ribbon'"), std::string::npos) << e.what();
    }
}

TEST(AnimatorController, NamesThatDoNotExistFailAtLoadNamingTheField) {
    // field is the path the loader must report, and breakIt makes the single change that causes
    // the error.
    struct Case {
        const char* field;
        std::function<void(Json&)> breakIt;
    };
    // Without "atEnd" the third transition has neither a trigger nor an end condition, so the
    // error names the whole entry. An empty path is valid but a missing one is not. An event
    // argument may be text or a number, not a bool. A repeated trigger name and an unknown key
    // such as "loops" are errors too.
    const Case cases[] = {
        {"states.Move.clip", [](Json& j) { j["states"]["Move"]["clip"] = "run"; }},
        {"defaultState", [](Json& j) { j["defaultState"] = "Sleep"; }},
        {"transitions[0].to", [](Json& j) { j["transitions"][0]["to"] = "Fly"; }},
        {"transitions[0].from", [](Json& j) { j["transitions"][0]["from"] = "Fly"; }},
        {"transitions[1].trigger", [](Json& j) { j["transitions"][1]["trigger"] = "Grab"; }},
        {"transitions[2]", [](Json& j) { j["transitions"][2].erase("atEnd"); }},
        {"states.Move.speed", [](Json& j) { j["states"]["Move"]["speed"] = -1; }},
        {"triggers[1]", [](Json& j) { j["triggers"][1] = "Move"; }},
        {"clips.move.timelines[0].path", [](Json& j) { j["clips"]["move"]["timelines"][0].erase("path"); }},
        {"clips.collect.events[0].function", [](Json& j) { j["clips"]["collect"]["events"][0].erase("function"); }},
        {"clips.collect.events[0].arg", [](Json& j) { j["clips"]["collect"]["events"][0]["arg"] = true; }},
        {"clips.idle.loops", [](Json& j) { j["clips"]["idle"]["loops"] = true; }},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.field);
        // A fresh copy for each case keeps one broken field from hiding the next.
        Json j = ControllerJson();
        c.breakIt(j);
        try {
            Controller(j);
            // ADD_FAILURE, unlike FAIL, doesn't leave the function, so the remaining cases still
            // run.
            ADD_FAILURE() << "loaded";
        } catch (const AnimationLoadError& e) {
            EXPECT_EQ(e.File(), "gift.json");
            EXPECT_EQ(e.Field(), c.field) << e.what();
        }
    }
}
