/*
 * Drives the small components that react to views and application states: a backdrop that fades
 * and can close its view, an object that shrinks while views are open, and one that is switched on
 * and off by the current state. Components are added under a construction scope over the fixture's
 * container, then moved along by the view service or a state machine. Nothing advances until the
 * host runs frames, so the frame counts and seconds between a call and its check are part of what
 * is tested.
 */
#include <vector>

#include "ApplicationStateMachine/AppStateMachine.h"
#include "ApplicationStateMachine/IApplicationState.h"
#include "Services/Audio/AudioService.h"
#include "Services/SimultaneousActions/SimultaneousActionsDisabler.h"
#include "UI/Effects/HideWhenViewOpened.h"
#include "UI/Effects/UIAutoDisabler.h"
#include "UI/Effects/ViewBlur.h"
#include "ViewFixture.h"
#include "engine/render/Image.h"
#include "engine/tasks/OperationCanceled.h"

using namespace app;
using namespace app::testing;

namespace {

struct ViewComponentsTest : ViewFixture {
    ViewComponentsTest() {
        container.BindSingle<AudioService>();
        container.BindSingle<SimultaneousActionsDisabler>();
    }
    // The scope has to be alive while AddComponent runs, because the component is constructed
    // against this container. It ends when the helper returns.
    template <typename C>
    C& Add(engine::GameObject& o) {
        engine::SceneManager::ConstructionScope scope(&container);
        return o.AddComponent<C>();
    }
    ViewBlur& AddBlur(engine::GameObject& parent, bool closeView) {
        engine::SceneManager::ConstructionScope scope(&container);
        engine::GameObject& o = parent.CreateChild("Blur");
        // Starts fully transparent, so a later Show has a fade to run from 0 to 1.
        o.AddComponent<engine::Image>().SetAlpha(0.0f);
        auto& blur = o.AddComponent<ViewBlur>();
        blur.closeView = closeView;
        return blur;
    }
    // Waits one frame longer than the disabler's delay, so an action just before cannot swallow
    // the tap. Down and up then follow with no frame between them, and the caller runs frames to
    // see the effects.
    void Tap(UIButton& b) {
        host.RunFrames(SimultaneousActionsDisabler::FrameDelay + 1);
        b.OnPointerDown({});
        b.OnPointerUp({});
    }
};

}  // namespace

TEST_F(ViewComponentsTest, ABackdropClosesItsViewWhenTappedUnlessToldNotTo) {
    ViewService& service = Service();
    for (bool closeView : {true, false}) {
        SCOPED_TRACE(closeView ? "closes" : "does not close");
        engine::Task<> request = service.PlayView(ViewNames::Settings);
        SettingsTestView& view = WaitForView<SettingsTestView>();
        ViewBlur& blur = AddBlur(view.GetGameObject(), closeView);
        int clicked = 0;
        auto sub = blur.OnClicked.Subscribe([&] { ++clicked; });
        Tap(blur);
        host.RunFrames(2);
        EXPECT_EQ(clicked, 1);
        // One comparison serves both rounds: the tap ends the request when closeView is true and
        // leaves it running when it is false. The click is reported either way.
        EXPECT_EQ(request.IsCompleted(), closeView);
        // In the second round the view is still open here and has to go before the test ends.
        if (!closeView) view.Close();
        host.RunFrames(2);
    }
}

TEST_F(ViewComponentsTest, ABackdropFadesAndAFadeEndsWithItsObject) {
    ViewBlur& blur = AddBlur(scene.CreateObject("View"), true);
    auto* image = blur.GetComponent<engine::Image>();
    engine::Task<> show = blur.Show();
    host.RunFor(0.31);
    EXPECT_TRUE(show.IsCompleted());
    EXPECT_FLOAT_EQ(image->GetColor().a, 1.0f);

    engine::Task<> hide = blur.Hide(0.7f);
    EXPECT_TRUE(blur.Block());
    host.RunFor(0.35);
    // InExpo holds the backdrop nearly opaque through the first half.
    EXPECT_GT(image->GetColor().a, 0.9f);
    // Destroys the parent halfway through the 0.7 s fade, which takes the backdrop with it. The
    // pending Hide must then end as canceled instead of waiting for a fade that nobody runs any
    // more.
    blur.GetGameObject().GetTransform().Parent()->GetGameObject().Destroy();
    host.RunFrames(2);
    ASSERT_TRUE(hide.IsCompleted());
    EXPECT_THROW(hide.GetResult(), engine::OperationCanceled);
}

TEST_F(ViewComponentsTest, HideWhenViewOpenedShrinksOnceForNestedViewsAndGrowsBackAfterTheLast) {
    ViewService& service = Service();
    engine::GameObject& arrow = scene.CreateObject("Arrow");
    // A scale other than 1 shows at the end that the object's own scale comes back, not a default
    // one.
    arrow.GetTransform().SetLocalScale({2, 2, 1});
    auto& hide = Add<HideWhenViewOpened>(arrow);
    std::vector<bool> notices;
    auto sub = hide.OnHide.Subscribe([&](bool h) { notices.push_back(h); });
    host.RunFrames(1);

    engine::Task<> settings = service.PlayView(ViewNames::Settings);
    SettingsTestView& lower = WaitForView<SettingsTestView>();
    // The false argument keeps Settings open underneath, so two views are open at once.
    engine::Task<> gate = service.PlayView(ViewNames::ParentalGate, {}, false);
    GateTestView& upper = WaitForView<GateTestView>();
    host.RunFor(0.4);
    EXPECT_FLOAT_EQ(arrow.GetTransform().LocalScale().x, 0.0f);
    upper.Close();
    host.RunFor(0.4);
    EXPECT_FLOAT_EQ(arrow.GetTransform().LocalScale().x, 0.0f);
    EXPECT_EQ(notices, (std::vector<bool>{true}));
    lower.Close();
    // The grow is still under way after 0.15 s. With the 0.25 s below, 0.4 s have passed, the
    // scale is back at 2 and the false notice has arrived.
    host.RunFor(0.15);
    EXPECT_EQ(notices, (std::vector<bool>{true}));  // not before the grow has ended
    host.RunFor(0.25);
    EXPECT_FLOAT_EQ(arrow.GetTransform().LocalScale().x, 2.0f);
    EXPECT_EQ(notices, (std::vector<bool>{true, false}));
}

namespace {
// Enter and Exit finish without waiting, so a state change adds no delay of its own and one frame
// is enough before each check.
struct InstantState : IApplicationState {
    explicit InstantState(ApplicationState s) : state(s) {}
    ApplicationState state;
    ApplicationState StateName() const override { return state; }
    engine::Task<> Enter(ApplicationState) override { co_return; }
    engine::Task<> Exit(ApplicationState) override { co_return; }
};
}  // namespace

TEST_F(ViewComponentsTest, UIAutoDisablerFollowsTheStateAndSwitchesItselfBackOn) {
    InstantState menu(ApplicationState::MainMenu), cartoon(ApplicationState::Cartoon);
    AppStateMachine machine(std::vector<IApplicationState*>{&menu, &cartoon});
    // Bound before the component is added, since Add constructs it against this container.
    container.BindInstance(machine);
    engine::GameObject& bar = scene.CreateObject("MapButtons");
    Add<UIAutoDisabler>(bar).applicationState = ApplicationState::MainMenu;
    machine.ChangeState(ApplicationState::MainMenu).Forget();
    host.RunFrames(1);
    EXPECT_TRUE(bar.ActiveSelf());
    machine.ChangeState(ApplicationState::Cartoon).Forget();
    host.RunFrames(1);
    EXPECT_FALSE(bar.ActiveSelf());
    // The bar is inactive at this point, so the change has to reach the component although its own
    // object is switched off.
    machine.ChangeState(ApplicationState::MainMenu).Forget();
    host.RunFrames(1);
    EXPECT_TRUE(bar.ActiveSelf());
}
