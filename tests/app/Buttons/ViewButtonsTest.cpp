/*
 * Tests the buttons that open and close views, running them against the view service from
 * ViewFixture with a fake audio service added. A test taps a button, waits for the view to appear
 * and then checks the number of live views, the event log, the sounds or the image's alpha. Since
 * the tap helper already runs past the one-action guard, a tap refused here is refused by the
 * button's own lock.
 */
#include <gtest/gtest.h>

#include "app/Fakes/FakeAudio.h"
#include "Services/Audio/AudioService.h"
#include "Services/SimultaneousActions/SimultaneousActionsDisabler.h"
#include "UI/Buttons/CloseViewButton.h"
#include "UI/Buttons/OpenViewButton.h"
#include "UI/Buttons/TwoTapViewButton.h"
#include "app/Views/ViewFixture.h"
#include "engine/input/PointerEventData.h"
#include "engine/render/Image.h"

using namespace app;
using namespace app::testing;

namespace {

struct ViewButtonsTest : ViewFixture {
    app::testing::FakeAudio audio;

    ViewButtonsTest() {
        audio.Bind(container);
        container.BindSingle<SimultaneousActionsDisabler>();
        audio.Service();
    }
    template <typename B>
    B& AddButton(engine::GameObject* parent = nullptr) {
        engine::SceneManager::ConstructionScope scope(&container);
        // A parent places the button inside a view's hierarchy, as the close button needs; without
        // one it becomes an object of the scene itself.
        engine::GameObject& o = parent ? parent->CreateChild("Button") : scene.CreateObject("Button");
        o.AddComponent<engine::Image>();
        return o.AddComponent<B>();
    }
    // A tap in a frame of its own, past the one-action guard's hold.
    void Tap(UIButton& b) {
        host.RunFrames(SimultaneousActionsDisabler::FrameDelay + 1);
        b.OnPointerDown({});
        b.OnPointerUp({});
    }
    // Counts accepted clicks, because a refused tap plays nothing.
    size_t Sounds() { return audio.played.size(); }
    size_t SettingsShown() { return LiveViews<SettingsTestView>().size(); }
};

}  // namespace

TEST_F(ViewButtonsTest, AnOpenViewButtonOpensOnceForADoubleTapAndAgainAfterHalfASecond) {
    Service();
    auto& button = AddButton<OpenViewButton>();
    button.view = ViewNames::Settings;
    Tap(button);
    Tap(button);  // within 500 ms: blocked, so not even a sound
    EXPECT_EQ(Sounds(), 1u);
    WaitForView<SettingsTestView>();
    EXPECT_EQ(events, (std::vector<std::string>{"opened"}));
    // Comes on top of the time spent waiting for the view, so the 500 ms block is certainly over.
    host.RunFor(0.5);
    Tap(button);
    EXPECT_EQ(Sounds(), 2u);
    host.RunFor(0.3);
    // The second request closed the first view and opened its own.
    EXPECT_EQ(SettingsShown(), 1u);
    EXPECT_EQ(events, (std::vector<std::string>{"opened", "closed", "closed", "opened"}));
}

TEST_F(ViewButtonsTest, APauseButtonNeedsTwoTapsAndRestsLockedForHalfASecond) {
    Service();
    auto& button = AddButton<PauseButton>();
    button.view = ViewNames::Settings;
    host.RunFrames(1);
    // Reads the image anew on each call, so one lambda serves before and after every tap.
    auto alpha = [&] { return button.GetComponent<engine::Image>()->GetColor().a; };
    EXPECT_FLOAT_EQ(alpha(), 0.25f);
    Tap(button);
    EXPECT_FLOAT_EQ(alpha(), 1.0f);
    host.RunFor(3.0);  // the first tap has no time limit
    EXPECT_EQ(SettingsShown(), 0u);
    Tap(button);
    EXPECT_FLOAT_EQ(alpha(), 0.25f);
    // Closes the view but leaves the button's lock running, so the next tap tests the lock alone.
    WaitForView<SettingsTestView>().Close();
    Tap(button);  // still within the lock
    EXPECT_FLOAT_EQ(alpha(), 0.25f);
    host.RunFor(0.5);
    Tap(button);  // back at its first tap: only opaque again
    EXPECT_FLOAT_EQ(alpha(), 1.0f);
    host.RunFor(0.3);
    // No view may appear, since the tap after the lock counted as the first of a new pair.
    EXPECT_EQ(SettingsShown(), 0u);
}

TEST_F(ViewButtonsTest, ACloseViewButtonClosesItsViewAndRestoresTheTimeScale) {
    Service();
    // The task is kept so that the test can see the request end once the button has closed the
    // view.
    engine::Task<> request = Service().PlayView(ViewNames::Settings);
    SettingsTestView& view = WaitForView<SettingsTestView>();
    // The test assigns no view to this button; its place under the view's object is the link it is
    // given.
    auto& button = AddButton<CloseViewButton>(&view.GetGameObject());
    // A stopped clock stands for a paused game; the tap must set the scale back to 1 at once,
    // before any further frame.
    host.GetTime().timeScale = 0.0f;
    Tap(button);
    EXPECT_FLOAT_EQ(host.GetTime().timeScale, 1.0f);
    host.RunFrames(2);
    EXPECT_TRUE(request.IsCompleted());
    EXPECT_EQ(Service().CurrentView(), ViewNames::None);
}
