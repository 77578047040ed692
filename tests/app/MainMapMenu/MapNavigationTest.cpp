#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "BuildPaths.h"
#include "MapFixture.h"
#include "MainMapMenu/MainScreenMenuEventSender.h"
#include "Services/CartoonPlaying/CartoonSelector.h"
#include "UI/Views/SelectActivity/SelectActivityView.h"
#include "UI/Views/ViewService.h"
#include "engine/di/DiContainer.h"

using namespace app;
using namespace app::testing;

namespace {

bool Shown(const ScrollerButton& arrow) { return arrow.GetGameObject().ActiveSelf(); }

// The moments each arrow starts a pulse (its scale leaves 1 after a rest of at least 0.3 s).
struct PulseLog {
    std::vector<double> starts;
    double lastMoved = -10.0;
    void Sample(const ScrollerButton& arrow, double now) {
        auto s = arrow.GetTransform().LocalScale();
        bool moved = std::abs(s.x - 1.0f) > 1e-4f;
        if (moved && now - lastMoved > 0.3) starts.push_back(now);
        if (moved) lastMoved = now;
    }
};

}  // namespace

// The arrows show where they lead somewhere; the map reports each screen it has scrolled to, never its load,
// and every tap on a group with the screen shown at the time, also a tap its screen ignores mid-scroll.
TEST(MapNavigationTest, ArrowsScrollTheRowAndTheSendersReportScreensAndTaps) {
    MapApp app;
    ASSERT_TRUE(app.OnTheMap());
    app.host.RunFor(1.0);
    EXPECT_TRUE(app.MapEvents().empty()) << "nothing at load";
    EXPECT_FALSE(Shown(app.Arrow(false)));
    EXPECT_TRUE(Shown(app.Arrow(true)));

    app.TapArrow(true);
    ASSERT_TRUE(app.ScrollEnded());
    EXPECT_TRUE(Shown(app.Arrow(false)) && Shown(app.Arrow(true))) << "a middle screen";
    app.TapArrow(true);
    ASSERT_TRUE(app.ScrollEnded());
    EXPECT_TRUE(Shown(app.Arrow(false)));
    EXPECT_FALSE(Shown(app.Arrow(true))) << "the last screen";

    app.Tap(app.Group("tree").GetGameObject());
    ASSERT_TRUE(app.host.RunUntil([] { return engine::SceneManager::Current().FindObjectOfType<SelectActivityView>(); }, 2.0));
    app.application->Resolve<ViewService>().CloseCurrentView().Forget();
    ASSERT_TRUE(app.host.RunUntil([] { return !engine::SceneManager::Current().FindObjectOfType<SelectActivityView>(); }, 3.0));
    app.host.RunFor(0.5);  // the arrows grow back

    // Mid-scroll the tree is still in sight, but its screen takes no tap.
    app.TapArrow(false);
    app.host.RunFor(0.2);
    ASSERT_TRUE(app.Scroller()->IsScrolling());
    app.Tap(app.Group("tree").GetGameObject());
    ASSERT_TRUE(app.ScrollEnded());
    app.host.RunFor(0.5);
    EXPECT_FALSE(engine::SceneManager::Current().FindObjectOfType<SelectActivityView>());
    EXPECT_EQ(app.MapEvents(), (std::vector<std::string>{"view fribo_2", "view bedtime_story_1", "tap tree 2",
                                                         "tap tree 2", "view fribo_2"}));

    // A screen the screen-view table does not know is logged, not reported.
    auto& sender = app.Map()->Container()->Resolve<MainScreenMenuEventSender>();
    sender.OnScreenChanged(7);
    EXPECT_TRUE(app.host.Logs().Contains(engine::LogLevel::Error, "No screen view value for map screen 7"));
    EXPECT_EQ(app.MapEvents().size(), 5u);
}

// A swipe towards the left edge shows the next screen, towards the right edge the previous one, also one
// begun on a group (which takes it for no tap); during a scroll, at the end of the row or while the scroller
// is locked it changes nothing.
TEST(MapNavigationTest, SwipesScrollOneScreenAndNeverQueue) {
    MapApp app;
    ASSERT_TRUE(app.OnTheMap());
    app.host.RunFrames(2);
    auto swipe = [&](float from, float to) { app.input.Drag({from, 700.0f}, {to, 700.0f}, 6); };
    auto index = [&] { return app.Scroller()->CurrentScreenIndex(); };
    swipe(1300, 700);
    app.host.RunFor(0.2);
    swipe(1300, 700);  // during the scroll
    ASSERT_TRUE(app.ScrollEnded());
    app.host.RunFor(1.2);
    EXPECT_EQ(index(), 1);
    swipe(700, 1300);
    ASSERT_TRUE(app.ScrollEnded());
    EXPECT_EQ(index(), 0);
    auto fribo = engine::InputScript::ScreenPointOf(app.Group("play_fribo").GetGameObject());
    app.input.Drag(fribo, {fribo.x + 800.0f, fribo.y}, 6);
    app.host.RunFor(1.2);
    EXPECT_EQ(index(), 0) << "nothing to the left of the first screen";
    app.input.Drag(fribo, {fribo.x - 500.0f, fribo.y}, 6);
    ASSERT_TRUE(app.ScrollEnded());
    EXPECT_EQ(index(), 1) << "a swipe over Fribo";
    EXPECT_EQ(app.Machine().CurrentState(), ApplicationState::MainMenu) << "and no tap on him";
    EXPECT_EQ(app.MapEvents(), (std::vector<std::string>{"view fribo_2", "view fribo_1", "view fribo_2"}));
    app.TapArrow(false);
    ASSERT_TRUE(app.ScrollEnded());
    app.host.RunFor(0.2);
    swipe(700, 1300);  // nothing to the left of the first screen
    app.host.RunFor(1.2);
    EXPECT_EQ(index(), 0);
    app.Scroller()->Lock = true;
    swipe(1300, 700);
    app.host.RunFor(1.2);
    EXPECT_EQ(index(), 0) << "locked";
}

// The arrows' pulse: on a middle screen the next arrow first pulses 4 s after the scroll, the previous one
// 4.5 s after, each then once a second; a view shrinks both and stops them, and once they have grown back the
// count starts over; a tap stops the pulse for its scroll; a cartoon over the map stops it until the map is back.
TEST(MapNavigationTest, ArrowsPulseAfterAWhileAndStopForViewsAndTaps) {
    MapApp app;
    ASSERT_TRUE(app.OnTheMap());
    auto& next = app.Arrow(true);
    auto& previous = app.Arrow(false);
    double changed = 0.0;
    auto sub = app.Scroller()->OnScreenChanged.Subscribe([&](MenuScreen&) { changed = app.host.GetTime().time; });
    app.TapArrow(true);
    ASSERT_TRUE(app.ScrollEnded());

    PulseLog nextLog, previousLog;
    auto run = [&](double seconds) {
        double end = app.host.GetTime().time + seconds;
        while (app.host.GetTime().time < end) {
            app.host.RunFrames(1);
            nextLog.Sample(next, app.host.GetTime().time);
            previousLog.Sample(previous, app.host.GetTime().time);
        }
    };
    run(6.6);
    const double frame = 1.5 / 60.0;
    ASSERT_GE(nextLog.starts.size(), 3u);
    ASSERT_GE(previousLog.starts.size(), 2u);
    EXPECT_NEAR(nextLog.starts[0] - changed, 4.0, frame);
    EXPECT_NEAR(nextLog.starts[1] - nextLog.starts[0], 1.0, frame);
    EXPECT_NEAR(nextLog.starts[2] - nextLog.starts[1], 1.0, frame);
    EXPECT_NEAR(previousLog.starts[0] - changed, 4.5, frame);
    EXPECT_NEAR(previousLog.starts[1] - previousLog.starts[0], 1.0, frame);

    // A view: both shrink away and stop; closed, they grow back and count from there.
    double regrown = 0.0;
    auto hidden = next.hideButtonService->OnHide.Subscribe([&](bool hide) {
        if (!hide) regrown = app.host.GetTime().time;
    });
    engine::CancellationTokenSource viewCts;
    app.application->Resolve<ViewService>().PlayView(ViewNames::Settings, viewCts.Token(), true).Forget();
    app.host.RunFor(1.0);
    EXPECT_FALSE(next.IsPulsing());
    EXPECT_FALSE(previous.IsPulsing());
    EXPECT_LT(next.GetTransform().LocalScale().x, 1e-3f);
    app.host.RunFor(3.0);
    viewCts.Cancel();
    ASSERT_TRUE(app.host.RunUntil([&] { return regrown > 0.0; }, 2.0));
    nextLog = {};
    previousLog = {};
    run(5.0);
    ASSERT_FALSE(nextLog.starts.empty());
    ASSERT_FALSE(previousLog.starts.empty());
    EXPECT_NEAR(nextLog.starts[0] - regrown, 4.0, frame);
    EXPECT_NEAR(previousLog.starts[0] - regrown, 4.5, frame);

    // A tap: no pulse while its scroll runs; the row's end hides the next arrow.
    app.TapArrow(true);
    app.host.RunFor(0.1);
    EXPECT_FALSE(next.IsPulsing());
    EXPECT_EQ(next.GetTransform().LocalScale().x, 1.0f);
    ASSERT_TRUE(app.ScrollEnded());
    EXPECT_FALSE(Shown(next));
    EXPECT_TRUE(previous.IsPulsing());

    // The arrows go off with the map's camera under a cartoon, and count down again once back on the map.
    auto& machine = app.Machine();
    app.application->Resolve<CartoonSelector>().SelectAndPlay(CartoonNames::FriboFull);
    ASSERT_TRUE(app.host.RunUntil([&] { return machine.CurrentState() == ApplicationState::Cartoon; }, 5.0));
    app.host.RunFor(1.0);
    EXPECT_FALSE(previous.IsPulsing());
    machine.ChangeState(ApplicationState::MainMenu).Forget();
    ASSERT_TRUE(app.OnTheMap());
    EXPECT_TRUE(previous.IsPulsing());
    EXPECT_FALSE(Shown(next));
}

// A data file that cannot be read leaves the app on a map without screens, with the error in the log.
TEST(MapNavigationTest, ABrokenMapFileIsLoggedNotACrash) {
    // Under the build folder and named per process, so parallel runs never share it.
    auto file = std::filesystem::path(BERRYLAND_BUILD_DIR) / ("broken-map-" + std::to_string(::getpid()) + ".json");
    {
        std::ofstream out(file);
        out << R"({"screens": [{"name": "fribo_1", "picture": "MiniGames/PickCarrots/Background"}]})";
    }
    MapApp app(MainMapScene::Definition(file));
    EXPECT_TRUE(app.host.RunUntil([&] { return app.Machine().CurrentState() == ApplicationState::MainMenu; }, 10.0));
    app.host.RunFor(1.0);
    EXPECT_TRUE(app.host.Logs().Contains(engine::LogLevel::Error, "The main map cannot be built"));
    EXPECT_TRUE(app.host.Logs().Contains(engine::LogLevel::Error, "screen \"fribo_2\" is missing"));
    ASSERT_TRUE(app.Scroller());
    EXPECT_TRUE(app.Scroller()->screens.empty());
    std::filesystem::remove(file);
}
