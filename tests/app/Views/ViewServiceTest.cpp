/*
 * Pins down how the view service and its units behave when showings start, overlap and end: which
 * events are raised and in what order, what CurrentView reports, and which view objects remain. A
 * test starts a showing as a task, waits for its view, ends it in some way and runs a few frames
 * so the task can unwind, then looks at the outcome and the log. In that log a plain name marks
 * the first view opening or the last one ending, and a plus marks changes while another view is
 * there.
 */
#include <functional>
#include <string>
#include <vector>

#include "ViewFixture.h"
#include "engine/core/Log.h"
#include "engine/tasks/Delay.h"
#include "engine/tasks/OperationCanceled.h"

using namespace app;
using namespace app::testing;
using Events = std::vector<std::string>;

namespace {

// Asks for the result only once the task has completed, so a pending task is reported and not
// waited for. Handlers are tried in order, so the one for cancellation stands before the general
// one; otherwise a canceled task could be reported as failed.
std::string Outcome(engine::Task<>& task) {
    if (!task.IsCompleted()) return "running";
    try {
        task.GetResult();
        return "done";
    } catch (const engine::OperationCanceled&) {
        return "canceled";
    } catch (const std::exception&) {
        return "failed";
    }
}

// Plays like the loading view: shows while `loading` holds and never counts as playing.
struct LoadingLikeUnit : IViewUnit {
    using Interfaces = engine::Types<IViewUnit>;
    bool loading = true;
    ViewNames View() const override { return ViewNames::Loading; }
    bool IsPlaying() const override { return false; }
    bool ViewOpened() const override { return loading; }
    // The token is unnamed and unused, so canceling a request does not end this showing. It ends
    // when a later check finds the flag false.
    engine::Task<> Play(engine::CancellationToken) override {
        co_await engine::WaitWhile([this] { return loading; });
    }
    // Leaves `loading` alone, so stopping does not end a running Play.
    engine::Task<> Stop() override { co_return; }
};

struct ViewServiceTest : ViewFixture {};

}  // namespace

TEST_F(ViewServiceTest, EveryOpenedEventIsFollowedByItsClosedEventHoweverTheShowingEnds) {
    struct Case {
        const char* name;
        ViewNames view;
        // Brings about the ending once the request has been made; it waits for the view itself
        // where it needs one.
        std::function<void(ViewServiceTest&, engine::CancellationTokenSource&)> end;
        const char* outcome;
    };
    // Closing the view and destroying its object both count as a normal end, while a canceled
    // token and a missing template come back to the caller as exceptions. The last case needs no
    // action, because the showing fails by itself.
    const Case cases[] = {
        {"the view closes itself", ViewNames::Settings,
         [](ViewServiceTest& t, engine::CancellationTokenSource&) { t.WaitForView<SettingsTestView>().Close(); },
         "done"},
        {"its object is destroyed", ViewNames::Settings,
         [](ViewServiceTest& t, engine::CancellationTokenSource&) {
             t.WaitForView<SettingsTestView>().GetGameObject().Destroy();
         },
         "done"},
        {"the caller cancels", ViewNames::Settings,
         [](ViewServiceTest& t, engine::CancellationTokenSource& cts) {
             t.WaitForView<SettingsTestView>();
             cts.Cancel();
         },
         "canceled"},
        {"the template cannot be loaded", ViewNames::RateUs, [](ViewServiceTest&, engine::CancellationTokenSource&) {},
         "failed"},
    };
    ViewService& service = Service();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        engine::CancellationTokenSource cts;
        engine::Task<> request = service.PlayView(c.view, cts.Token());
        c.end(*this, cts);
        // The limit of 2 s turns a showing that never ends into a failed check instead of a hang.
        EXPECT_TRUE(host.RunUntil([&] { return request.IsCompleted(); }, 2.0));
        host.RunFrames(1);
        EXPECT_EQ(Outcome(request), c.outcome);
        // Holds for the missing template too: "opened" is raised although no view ever appears, so
        // "closed" has to follow it.
        EXPECT_EQ(events, (Events{"opened", "closed"}));
        EXPECT_FALSE(service.OpenedViewsIsExist());
        EXPECT_TRUE(LiveViews<SettingsTestView>().empty());
    }
    // None of those endings leaves the service believing a view still plays.
    events.clear();
    engine::Task<> next = service.PlayView(ViewNames::ParentalGate);
    WaitForView<GateTestView>().Close();
    host.RunFrames(1);
    EXPECT_EQ(Outcome(next), "done");
    EXPECT_EQ(events, (Events{"opened", "closed"}));
}

TEST_F(ViewServiceTest, AViewWithoutAUnitFailsBeforeAnythingHappens) {
    ViewService& service = Service();
    // A value other than None, so the last check can tell that the failed request left CurrentView
    // untouched.
    service.SetCurrentView(ViewNames::Settings);
    engine::Task<> request = service.PlayView(ViewNames::None);
    host.RunFor(0.2);
    EXPECT_EQ(Outcome(request), "failed");
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(service.CurrentView(), ViewNames::Settings);
}

TEST_F(ViewServiceTest, AViewOverAnotherRaisesTheAdditionalEventsUntilTheLastOneEnds) {
    struct Case {
        const char* name;
        bool upperClosesFirst;
        Events events;
    };
    // The plain events belong to the stack and not to one view. With the lower view closed first,
    // Settings opens with "opened" but ends with "+closed Settings", and the gate, which came with
    // a plus, ends with the plain "closed".
    const Case cases[] = {
        {"upper first", true, {"opened", "+opened ParentalGate", "+closed ParentalGate", "closed"}},
        {"lower first", false, {"opened", "+opened ParentalGate", "+closed Settings", "closed"}},
    };
    ViewService& service = Service();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        engine::Task<> settings = service.PlayView(ViewNames::Settings);
        SettingsTestView& lower = WaitForView<SettingsTestView>();
        // The third argument, false, leaves the current view open below the new one. Without it
        // the request closes that view first.
        engine::Task<> gate = service.PlayView(ViewNames::ParentalGate, {}, false);
        GateTestView& upper = WaitForView<GateTestView>();
        EXPECT_EQ(LiveView<SettingsTestView>(), &lower);
        EXPECT_EQ(service.CurrentView(), ViewNames::ParentalGate);
        // The two views are unrelated types, so one operand is cast to the shared base; the other
        // then converts to it and both sides of the choice agree.
        PopUpView& first = c.upperClosesFirst ? static_cast<PopUpView&>(upper) : lower;
        PopUpView& second = c.upperClosesFirst ? static_cast<PopUpView&>(lower) : upper;
        first.Close();
        host.RunFrames(2);
        // Any view's Close resets CurrentView, also the lower one's while the upper still shows.
        EXPECT_EQ(service.CurrentView(), ViewNames::None);
        // Exactly one of the two is left, whichever was closed first.
        EXPECT_EQ(LiveViews<SettingsTestView>().size() + LiveViews<GateTestView>().size(), 1u);
        second.Close();
        host.RunFrames(2);
        EXPECT_EQ(Outcome(settings), "done");
        EXPECT_EQ(Outcome(gate), "done");
        EXPECT_EQ(events, c.events);
    }
}

TEST_F(ViewServiceTest, ARequestThatClosesTheCurrentViewOpensOnlyOnceTheOtherIsGone) {
    ViewService& service = Service();
    engine::Task<> settings = service.PlayView(ViewNames::Settings);
    WaitForView<SettingsTestView>();
    // Made with the default arguments, so it closes Settings first. By the time the gate exists,
    // the Settings view is gone and its request has ended normally.
    engine::Task<> gate = service.PlayView(ViewNames::ParentalGate);
    WaitForView<GateTestView>();
    EXPECT_TRUE(LiveViews<SettingsTestView>().empty());
    EXPECT_EQ(Outcome(settings), "done");
    // The closed view's own request, then CloseCurrentView, then the new request.
    EXPECT_EQ(events, (Events{"opened", "closed", "closed", "opened"}));
}

TEST_F(ViewServiceTest, AnEndedUnitOnTopIsPoppedAndTheViewBelowStays) {
    ViewService& service = Service();
    engine::Task<> settings = service.PlayView(ViewNames::Settings);
    SettingsTestView& lower = WaitForView<SettingsTestView>();
    engine::Task<> gate = service.PlayView(ViewNames::ParentalGate, {}, false);
    WaitForView<GateTestView>().Close();
    host.RunFrames(2);
    // Clearing the log after the gate has ended shows that the "+closed" checked below comes from
    // the next request, which pops the ended unit.
    events.clear();
    // The default arguments would close a view still playing on top. Here the top unit has already
    // ended, so popping it is enough and Settings stays.
    engine::Task<> connection = service.PlayView(ViewNames::InternetConnection);
    WaitForView<ConnectionTestView>();
    EXPECT_EQ(LiveView<SettingsTestView>(), &lower);
    EXPECT_EQ(events, (Events{"+closed ParentalGate", "+opened InternetConnection"}));
}

TEST_F(ViewServiceTest, ASecondNoConnectionRequestIsDroppedWhileTheFirstShows) {
    ViewService& service = Service();
    engine::Task<> first = service.PlayView(ViewNames::InternetConnection);
    WaitForView<ConnectionTestView>();
    events.clear();
    engine::Task<> second = service.PlayView(ViewNames::InternetConnection);
    // No frame has run since the call, so a dropped request is already complete when PlayView
    // returns. The half second below then shows that no view or event arrives late.
    EXPECT_EQ(Outcome(second), "done");
    EXPECT_TRUE(host.Logs().Contains(engine::LogLevel::Info, "[VIEW SERVICE] currentView: InternetConnection"));
    host.RunFor(0.5);
    EXPECT_EQ(LiveViews<ConnectionTestView>().size(), 1u);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(Outcome(first), "running");
}

TEST_F(ViewServiceTest, TheLoadingViewNeverCountsAsPlayingAndLeavesCurrentViewAtLoading) {
    auto loading = std::make_shared<LoadingLikeUnit>();
    // Bound before the service is first resolved here, since playing Loading needs this unit.
    container.BindInterfacesAndSelf(loading);
    ViewService& service = Service();
    engine::Task<> download = service.PlayView(ViewNames::Loading);
    host.RunFor(0.2);
    EXPECT_EQ(service.CurrentView(), ViewNames::Loading);
    EXPECT_FALSE(service.OpenedViewsIsExist());
    // A view asked for meanwhile opens as the first one, and closes nothing.
    engine::Task<> settings = service.PlayView(ViewNames::Settings);
    WaitForView<SettingsTestView>().Close();
    host.RunFrames(2);
    // Settings raises the plain events although Loading is still up, because a unit that never
    // counts as playing does not make it an additional view.
    EXPECT_EQ(events, (Events{"opened", "opened", "closed"}));
    EXPECT_EQ(Outcome(download), "running");
    // Closing Settings has reset CurrentView, so it is put back to Loading. The last check then
    // shows that the end of the loading view does not reset it.
    service.SetCurrentView(ViewNames::Loading);
    loading->loading = false;
    host.RunFrames(2);
    EXPECT_EQ(Outcome(download), "done");
    EXPECT_EQ(events.back(), "closed");
    EXPECT_EQ(service.CurrentView(), ViewNames::Loading);
}

TEST_F(ViewServiceTest, OverlappingShowingsOfOneUnitLeaveNoViewBehind) {
    struct Case {
        const char* name;
        int framesBetween;  // 0: the second Play starts while the first view is still being created
    };
    for (const Case& c : {Case{"while creating", 0}, Case{"while showing", 5}}) {
        SCOPED_TRACE(c.name);
        // Plays the unit directly, without the service, so the unit alone has to sort out its
        // overlapping showings.
        IViewUnit& unit = Unit<SettingsTestView>();
        engine::Task<> first = unit.Play({});
        host.RunFrames(c.framesBetween);
        engine::Task<> second = unit.Play({});
        host.RunFrames(5);
        // The second Play ends the first one normally, not as canceled, and only one view is left.
        EXPECT_EQ(Outcome(first), "done");
        // Must hold before going on, because LiveView is dereferenced below.
        ASSERT_EQ(LiveViews<SettingsTestView>().size(), 1u);
        EXPECT_TRUE(unit.IsPlaying());
        LiveView<SettingsTestView>()->Close();
        host.RunFrames(2);
        EXPECT_EQ(Outcome(second), "done");
        EXPECT_FALSE(unit.IsPlaying());
        EXPECT_TRUE(LiveViews<SettingsTestView>().empty());
    }
}

TEST_F(ViewServiceTest, StopWhileTheViewIsBeingCreatedRemovesItWhenItArrives) {
    IViewUnit& unit = Unit<SettingsTestView>();
    engine::Task<> play = unit.Play({});
    // Called with no frame in between, while the view is still on its way. Both tasks have to end
    // normally, and the late view must not stay.
    engine::Task<> stop = unit.Stop();
    host.RunFrames(5);
    EXPECT_FALSE(unit.IsPlaying());
    EXPECT_EQ(Outcome(stop), "done");
    EXPECT_EQ(Outcome(play), "done");
    EXPECT_TRUE(LiveViews<SettingsTestView>().empty());
}

TEST_F(ViewServiceTest, ACancellationAfterItsShowingHasEndedTouchesNoLaterShowing) {
    ViewService& service = Service();
    engine::CancellationTokenSource longLived;
    engine::Task<> first = service.PlayView(ViewNames::Settings, longLived.Token());
    WaitForView<SettingsTestView>().Close();
    host.RunFrames(2);
    engine::Task<> second = service.PlayView(ViewNames::Settings);
    SettingsTestView& view = WaitForView<SettingsTestView>();
    // The token belonged to the first showing, which is over. The second one uses the same unit
    // but was given no token, so it must keep its view and go on running.
    longLived.Cancel();
    host.RunFrames(3);
    EXPECT_EQ(LiveView<SettingsTestView>(), &view);
    EXPECT_EQ(Outcome(second), "running");
}

TEST_F(ViewServiceTest, ViewsGoUnderTheLatestAnchorStillAlive) {
    ViewsAnchor& anchors = container.Resolve<ViewsAnchor>();
    engine::GameObject& mapAnchor = *scene.Find("Anchor");
    engine::GameObject& gameAnchor = scene.CreateObject("GameAnchor");
    anchors.SetAnchor(gameAnchor.GetTransform());
    // The newer anchor goes before any view is opened. After the frame that removes it, the
    // fixture's anchor is current again and becomes the parent of the next view.
    gameAnchor.Destroy();
    host.RunFrames(1);
    EXPECT_EQ(anchors.Anchor(), &mapAnchor.GetTransform());
    ViewService& service = Service();
    engine::Task<> request = service.PlayView(ViewNames::Settings);
    EXPECT_EQ(WaitForView<SettingsTestView>().GetTransform().Parent(), &mapAnchor.GetTransform());
}
