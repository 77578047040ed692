/*
 * Feeds raw pointer, key, focus and SDL events to the shared input object and checks the state
 * that a frame makes of them. Pushed events take effect when the next frame runs, so a test
 * pushes, runs a frame and then reads. A released touch stays visible for the frame of its release
 * and is gone in the one after, which is why some tests run an extra frame before going on.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/SdlInputSource.h"
#include "engine/testing/TestHost.h"

using namespace engine;

namespace {

// The host is declared first so that it exists before the shared input is looked up.
struct InputTest : ::testing::Test {
    TestHost host;
    Input& input = Input::Current();

    void Frame() { host.RunFrames(1); }
};

}  // namespace

TEST_F(InputTest, APressGoesThroughItsPhasesFrameByFrame) {
    // One frame of the press: what to push before it, and the state expected after it.
    struct Step {
        std::function<void(Input&)> push;
        int count;
        TouchPhase phase;
        bool down, held, up;
        Vector2 delta;
    };
    // The steps build on one another, since each delta is measured from where the previous frame
    // left the pointer. The last one gives 135 - 130 = 5.
    std::vector<Step> steps{
        {[](Input& i) { i.PushPointerDown(0, {100, 200}); }, 1, TouchPhase::Began, true, true, false, {}},
        {[](Input&) {}, 1, TouchPhase::Stationary, false, true, false, {}},
        {[](Input& i) {
             // Two moves in one frame merge into one delta: from (100, 200) to (130, 190) is (30,
             // -10).
             i.PushPointerMove(0, {110, 200});
             i.PushPointerMove(0, {130, 190});
         },
         1, TouchPhase::Moved, false, true, false, {30, -10}},
        {[](Input& i) { i.PushPointerUp(0, {135, 190}); }, 1, TouchPhase::Ended, false, false, true, {5, 0}},
    };
    for (size_t n = 0; n < steps.size(); ++n) {
        SCOPED_TRACE("step " + std::to_string(n));
        steps[n].push(input);
        Frame();
        // Must stop the test on failure, because GetTouch throws when the index is out of range.
        ASSERT_EQ(input.TouchCount(), steps[n].count);
        const Touch& t = input.GetTouch(0);
        EXPECT_EQ(t.fingerId, 0);
        EXPECT_EQ(t.phase, steps[n].phase);
        EXPECT_EQ(t.deltaPosition, steps[n].delta);
        EXPECT_EQ(t.pressPosition, (Vector2{100, 200}));
        EXPECT_EQ(input.PointerDown(), steps[n].down);
        // In the release frame the touch is still counted, but it is no longer held.
        EXPECT_EQ(input.PointerHeld(), steps[n].held);
        EXPECT_EQ(input.PointerUp(), steps[n].up);
    }
    EXPECT_EQ(input.PointerPosition(), (Vector2{135, 190}));
    Frame();
    EXPECT_EQ(input.TouchCount(), 0);
    EXPECT_FALSE(input.PointerUp());
    EXPECT_THROW(input.GetTouch(0), std::out_of_range);
}

TEST_F(InputTest, APressAndReleaseInOneFrameAreBothSeen) {
    input.PushPointerDown(0, {1, 1});
    input.PushPointerUp(0, {1, 1});
    Frame();
    EXPECT_TRUE(input.PointerDown());
    EXPECT_TRUE(input.PointerUp());
    EXPECT_FALSE(input.PointerHeld());
    // Both events are kept for the frame, so a reader can replay the press and release that the
    // final state alone would hide.
    ASSERT_EQ(input.FramePointerEvents().size(), 2u);
}

TEST_F(InputTest, MultiTouchSwitch) {
    input.PushPointerDown(1, {10, 10});
    input.PushPointerDown(2, {20, 20});
    Frame();
    EXPECT_EQ(input.TouchCount(), 1) << "only the first finger with multi-touch off";
    input.PushPointerUp(2, {20, 20});  // the ignored finger's release is ignored too
    Frame();
    EXPECT_FALSE(input.PointerUp());
    input.PushPointerUp(1, {10, 10});
    // Two frames: the first shows the touch as ended, the second drops it, so the next part starts
    // with no touches.
    Frame();
    Frame();

    input.SetMultiTouchEnabled(true);
    input.PushPointerDown(1, {10, 10});
    input.PushPointerDown(2, {20, 20});
    Frame();
    ASSERT_EQ(input.TouchCount(), 2);
    EXPECT_EQ(input.GetTouch(1).fingerId, 2);
    input.PushPointerUp(2, {20, 20});
    Frame();
    // PointerUp follows the first finger, so the second finger's release shows only in its own
    // touch.
    EXPECT_FALSE(input.PointerUp()) << "the primary pointer is still down";
    EXPECT_EQ(input.GetTouch(1).phase, TouchPhase::Ended);
}

TEST_F(InputTest, LosingFocusCancelsHeldPointers) {
    std::vector<bool> focus;
    // The list is declared before the subscription, so it is destroyed after it and the callback
    // can't write to a dead vector.
    Subscription s = input.FocusChanged.Subscribe([&](bool f) { focus.push_back(f); });
    input.PushPointerDown(0, {5, 5});
    Frame();
    input.PushFocus(false);
    Frame();
    // A cancel also counts as the pointer going up, so code that waits for a release isn't left
    // hanging.
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Canceled);
    EXPECT_TRUE(input.PointerUp());
    EXPECT_FALSE(input.HasFocus());
    input.PushPointerUp(0, {5, 5});  // the late release finds nothing
    input.PushFocus(true);
    Frame();
    EXPECT_EQ(input.TouchCount(), 0);
    EXPECT_EQ(focus, (std::vector<bool>{false, true}));
}

TEST_F(InputTest, AnyKeyDownIsTrueOnlyInTheFrameOfAKeyOrPointerPress) {
    Frame();
    EXPECT_FALSE(input.AnyKeyDown());
    input.PushKeyDown(SDLK_SPACE);
    Frame();
    EXPECT_TRUE(input.AnyKeyDown());
    EXPECT_TRUE(input.KeyDown(SDLK_SPACE));
    // No key release was pushed: the flag drops because the press is a frame old.
    Frame();
    EXPECT_FALSE(input.AnyKeyDown());
    input.PushPointerDown(0, {1, 1});
    Frame();
    EXPECT_TRUE(input.AnyKeyDown());
    Frame();
    EXPECT_FALSE(input.AnyKeyDown()) << "a held pointer is not a new press";
}

TEST_F(InputTest, SdlEventsBecomeTouchesInScreenPixelsThroughTheLetterbox) {
    SdlInputSource source(input);
    // A 1000-pixel width gives a picture 562.5 high, and (1000 - 562.5) / 2 = 218.75. One window
    // pixel is 1.92 screen pixels, so the click at (500, 219) maps to (960, 0.48).
    Letterbox box{{1000, 1000}};  // 16:9 picture, 218.75-pixel bars above and below
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 500;
    e.button.y = 219;
    source.Handle(e, box);
    e.button.which = SDL_TOUCH_MOUSEID;  // SDL's copy of a finger: skipped
    source.Handle(e, box);
    Frame();
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_NEAR(input.GetTouch(0).position.x, 960, 0.5f);
    EXPECT_NEAR(input.GetTouch(0).position.y, 0, 0.5f);

    SDL_Event up{};
    up.type = SDL_MOUSEBUTTONUP;
    up.button.button = SDL_BUTTON_LEFT;
    up.button.x = 1000;
    up.button.y = 500;
    // The mouse has to be released first, as multi-touch is off and a second pointer would be
    // ignored while it is held.
    source.Handle(up, box);
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.touchId = 7;
    finger.tfinger.fingerId = 42;
    // Finger coordinates are fractions of the window: (0.25, 0.5) is pixel (250, 500), which maps
    // to x 250 * 1.92 = 480 and y (500 - 218.75) * 1.92 = 540.
    finger.tfinger.x = 0.25f;
    finger.tfinger.y = 0.5f;
    source.Handle(finger, box);
    Frame();
    Frame();
    ASSERT_EQ(input.TouchCount(), 1);
    // SDL's finger id 42 is replaced by a small id of the input's own.
    EXPECT_EQ(input.GetTouch(0).fingerId, 1);
    EXPECT_NEAR(input.GetTouch(0).position.x, 480, 0.5f);
    EXPECT_NEAR(input.GetTouch(0).position.y, 540, 0.5f);

    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    // The letter takes two bytes in UTF-8, so this also checks that a multi-byte character arrives
    // whole.
    std::snprintf(text.text.text, sizeof text.text.text, "%s", "ї");
    std::string typed;
    Subscription s = input.TextEntered.Subscribe([&](const std::string& t) { typed += t; });
    source.Handle(text, box);
    Frame();
    EXPECT_EQ(typed, "ї");
}
