/*
 * Drives UIButton through its pointer handlers and checks which taps count as clicks and what an
 * accepted click does, in order. The fixture binds a fake audio service and the one-action guard
 * in a container, builds buttons in a test scene and collects events and action starts in one
 * shared log. A test presses and releases a button, then steps the host's frames to let the
 * guard's hold or the bounce run out. Two taps that should both count need at least FrameDelay
 * frames between them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/Fakes/FakeAudio.h"
#include "Services/Audio/AudioService.h"
#include "Services/SimultaneousActions/SimultaneousActionsDisabler.h"
#include "UI/Buttons/ButtonAudio.h"
#include "UI/Buttons/UIButton.h"
#include "engine/di/DiContainer.h"
#include "engine/input/PointerEventData.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/tasks/CompletionSource.h"
#include "engine/testing/TestHost.h"

using namespace app;

namespace {

// Logs what a click does, in order; its action can be held open.
struct LoggingButton : UIButton {
    // Not owned, and must be set before the first click, since the action writes through it
    // without a check.
    std::vector<std::string>* log = nullptr;
    std::string name;
    // Null lets the action finish at once; otherwise it stays suspended until this source
    // completes.
    engine::CompletionSource<>* hold = nullptr;
    int actions = 0;

protected:
    engine::Task<> DoClickAction() override {
        ++actions;
        log->push_back(name + " action starts");
        if (hold) {
            engine::Task<> wait = hold->GetTask();
            co_await wait;
            log->push_back(name + " action ends");
        }
    }
};

struct ButtonFixture : ::testing::Test {
    engine::DiContainer container;
    engine::TestHost host;
    // Members are built in declaration order, so the host exists before this initialiser asks the
    // scene manager for a scene.
    engine::Scene& scene = engine::SceneManager::Current().CreateScene("Test");
    std::vector<std::string> log;

    app::testing::FakeAudio audio;

    ButtonFixture() {
        audio.Bind(container);
        container.BindSingle<SimultaneousActionsDisabler>();
        audio.Service();
    }
    app::testing::FakeAudio& Audio() { return audio; }

    LoggingButton& AddButton(const std::string& name) {
        // Spans AddComponent, so the fixture's container is the one in force while the button is
        // constructed.
        engine::SceneManager::ConstructionScope scope(&container);
        auto& b = scene.CreateObject(name).AddComponent<LoggingButton>();
        b.log = &log;
        b.name = name;
        auto clicking = b.OnClicking.Subscribe([this, name] { log.push_back(name + " clicking"); });
        auto clicked = b.OnClicked.Subscribe([this, name] { log.push_back(name + " clicked"); });
        // A subscription ends with its object, so both move into the fixture; left as locals, the
        // handlers would be gone once this method returns.
        subscriptions.push_back(std::move(clicking));
        subscriptions.push_back(std::move(clicked));
        return b;
    }
    static engine::PointerEventData At(float x, float y) {
        engine::PointerEventData d;
        d.position = {x, y};
        return d;
    }
    // No frame runs between press and release, so two calls in a row fall in the same frame and
    // compete for the guard.
    static void Tap(UIButton& b, engine::Vector2 down, engine::Vector2 up) {
        b.OnPointerDown(At(down.x, down.y));
        b.OnPointerUp(At(up.x, up.y));
    }
    // Declared last and so destroyed first: the handlers capture the fixture and write to the log,
    // which is still alive at that point.
    std::vector<engine::Subscription> subscriptions;
};

struct UIButtonTest : ButtonFixture {};

}  // namespace

// The movement limit is a straight-line distance with 15 px included: (100, 100) to (109, 112)
// moves 9 and 12, and the root of 81 + 144 is exactly 15.
TEST_F(UIButtonTest, FiltersTapsByMovementBlockBusyAndTheOneActionGuard) {
    struct Case {
        const char* name;
        std::function<void(UIButtonTest&, LoggingButton& a, LoggingButton& b)> act;
        int clicksA;
        int clicksB;
    };
    const Case cases[] = {
        {"15 px is still a tap", [](auto&, auto& a, auto&) { Tap(a, {100, 100}, {109, 112}); }, 1, 0},
        {"15.01 px is not", [](auto&, auto& a, auto&) { Tap(a, {100, 100}, {115.01f, 100}); }, 0, 0},
        {"a release without a press measures from the origin",
         [](auto&, auto& a, auto&) { a.OnPointerUp(At(9, 12)); }, 1, 0},
        {"blocked, and it leaves the frame to another button",
         [](auto&, auto& a, auto& b) {
             // A rejected tap must not take the guard: A is blocked, so B's tap in the same frame
             // still counts.
             a.SetBlock(true);
             Tap(a, {0, 0}, {0, 0});
             Tap(b, {0, 0}, {0, 0});
         },
         0, 1},
        {"two buttons released in one frame: the first only",
         [](auto&, auto& a, auto& b) {
             Tap(a, {0, 0}, {0, 0});
             Tap(b, {0, 0}, {0, 0});
         },
         1, 0},
        {"the guard lets the next frames through after its hold",
         [](auto& t, auto& a, auto& b) {
             Tap(a, {0, 0}, {0, 0});
             t.host.RunFrames(SimultaneousActionsDisabler::FrameDelay);
             Tap(b, {0, 0}, {0, 0});
         },
         1, 1},
        {"a release while the button handles one is ignored",
         [](auto& t, auto& a, auto&) {
             // Releases A again from inside its own click, at the point where it was pressed, so
             // the movement limit cannot be what turns the second release down.
             auto again = a.OnClicking.Subscribe([&a] { a.OnPointerUp(At(0, 0)); });
             Tap(a, {0, 0}, {0, 0});
             t.host.RunFrames(SimultaneousActionsDisabler::FrameDelay);
         },
         1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Lets the guard's hold from the previous row run out; otherwise the first tap of this row
        // could be refused.
        host.RunFrames(SimultaneousActionsDisabler::FrameDelay + 1);
        LoggingButton& a = AddButton("A");
        LoggingButton& b = AddButton("B");
        // The fake keeps its record across rows, so the check below compares the growth and not
        // the total.
        size_t soundsBefore = Audio().played.size();
        c.act(*this, a, b);
        EXPECT_EQ(a.actions, c.clicksA);
        EXPECT_EQ(b.actions, c.clicksB);
        EXPECT_EQ(Audio().played.size() - soundsBefore, static_cast<size_t>(c.clicksA + c.clicksB));
        a.GetGameObject().Destroy();
        b.GetGameObject().Destroy();
    }
}

TEST_F(UIButtonTest, AClickSoundsBouncesAndRaisesItsEventsAroundTheStartOfTheAction) {
    LoggingButton& a = AddButton("A");
    engine::CompletionSource<> hold;
    a.hold = &hold;
    Tap(a, {0, 0}, {0, 0});
    // The action is still held open here, so "A clicked" shows that OnClicked waits for the action
    // to start, not to end.
    EXPECT_EQ(log, (std::vector<std::string>{"A clicking", "A action starts", "A clicked"}));
    ASSERT_EQ(Audio().played.size(), 1u);
    EXPECT_EQ(Audio().played[0], std::make_pair(AudioName::SwipeButton, SoundSource::Default));
    // Half of the 0.2 s bounce puts the scale near 1.1, with some tolerance for where the frame
    // falls. The next step brings the total to 0.25 s, when the scale must be back at 1.
    host.RunFor(0.1);
    EXPECT_NEAR(a.GetTransform().LocalScale().x, 1.1f, 0.02f);
    host.RunFor(0.15);
    EXPECT_FLOAT_EQ(a.GetTransform().LocalScale().x, 1.0f);
    hold.TrySetResult();
    host.RunFrames(1);
    EXPECT_EQ(log.back(), "A action ends");
}

TEST_F(UIButtonTest, TwoQuickTapsStartTheActionTwiceButBounceOnce) {
    LoggingButton& a = AddButton("A");
    engine::CompletionSource<> hold;
    a.hold = &hold;
    Tap(a, {0, 0}, {0, 0});
    host.RunFrames(SimultaneousActionsDisabler::FrameDelay);
    // The first action is still waiting on the source, yet this tap counts: a running action does
    // not keep the button busy.
    Tap(a, {0, 0}, {0, 0});
    EXPECT_EQ(a.actions, 2);
    EXPECT_EQ(Audio().played.size(), 2u);
    // One bounce of 0.2 s: had the second restarted it, the scale would still be above 1 here.
    host.RunFor(0.2 - SimultaneousActionsDisabler::FrameDelay * engine::TestHost::FrameStep + 0.02);
    // With the frames already run before the second tap, 0.22 s have passed since the first.
    EXPECT_FLOAT_EQ(a.GetTransform().LocalScale().x, 1.0f);
    hold.TrySetResult();
}

TEST_F(UIButtonTest, AFailingClickHandlerLeavesTheButtonUsable) {
    LoggingButton& a = AddButton("A");
    {
        auto failing = a.OnClicking.Subscribe([] { throw std::runtime_error("handler failed"); });
        // The exception leaves through OnPointerUp before the action starts, which is why the
        // count at the end is 1 and not 2.
        EXPECT_THROW(Tap(a, {0, 0}, {0, 0}), std::runtime_error);
    }
    host.RunFrames(SimultaneousActionsDisabler::FrameDelay);
    // The throwing handler went with its scope. This tap counts only if the failed click also
    // cleared the button's busy state.
    Tap(a, {0, 0}, {0, 0});
    EXPECT_EQ(a.actions, 1);
}

TEST_F(UIButtonTest, ButtonAudioAddsItsSoundBeforeTheAction) {
    LoggingButton& a = AddButton("A");
    {
        engine::SceneManager::ConstructionScope scope(&container);
        auto& extra = a.GetGameObject().AddComponent<ButtonAudio>();
        extra.audio = AudioName::PopupAppear;
        extra.source = SoundSource::View;
    }
    host.RunFrames(1);
    Tap(a, {0, 0}, {0, 0});
    // The order matters: the button's own sound comes first, then the one from the added
    // component.
    std::vector<std::pair<AudioName, SoundSource>> expected{{AudioName::SwipeButton, SoundSource::Default},
                                                            {AudioName::PopupAppear, SoundSource::View}};
    EXPECT_EQ(Audio().played, expected);
}
