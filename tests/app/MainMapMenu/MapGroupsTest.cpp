/*
 * Drives a running map app to check what a tap on a group starts and how the groups take turns
 * inviting the child to tap. The tap test builds a new app for each row of its table. The
 * invitation test keeps one app throughout and records animation changes frame by frame, then
 * compares the gaps between them. Its later phases continue from where the earlier ones left the
 * sequence, so their order matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MapFixture.h"
#include "MainMapMenu/InteractiveObjectsLifeCycle.h"
#include "Services/ActivitySelecting/MiniGameLoopActivity.h"
#include "Services/ActivitySelecting/MiniGameSelector.h"
#include "Services/CartoonPlaying/CartoonSelector.h"
#include "Services/HelpHand/HelpHandService.h"
#include "UI/Views/SelectActivity/SelectActivityView.h"
#include "UI/Views/ViewService.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/TrackEntry.h"

using namespace app;
using namespace app::testing;

namespace {

// Null means that no choice is on screen, and the tap test then looks at the application's state
// instead.
SelectActivityView* OpenView() { return engine::SceneManager::Current().FindObjectOfType<SelectActivityView>(); }

}  // namespace

// A tap on a group, by what the group offers and whether it takes taps.
TEST(MapGroupsTest, ATapStartsTheOfferOrOpensTheChoice) {
    using G = MiniGameNames;
    struct Case {
        const char* name;
        CartoonNames cartoon;
        std::vector<MiniGameNames> games;
        // The first flag is part of the map data, while the second is set on the live group once
        // the map is up.
        bool clickable, blocked;
        // What follows: "choose cartoon or games", "choose a game", "cartoon", "game", "nothing".
        std::string outcome;
    };
    const Case cases[] = {
        {"a cartoon and games", CartoonNames::FriboPart1, {G::PickRaspberries, G::GrabTheLeaves}, true, false,
         "choose cartoon or games"},
        {"a cartoon and one game", CartoonNames::FriboPart2, {G::Frog}, true, false, "choose cartoon or games"},
        {"a cartoon alone", CartoonNames::FriboFull, {}, true, false, "cartoon"},
        {"one game", CartoonNames::None, {G::Frog}, true, false, "game"},
        {"several games", CartoonNames::None, {G::Memories, G::Puzzle}, true, false, "choose a game"},
        {"nothing", CartoonNames::None, {}, true, false, "nothing"},
        {"a decoration", CartoonNames::FriboFull, {}, false, false, "nothing"},
        {"a blocked group", CartoonNames::FriboFull, {G::Frog}, true, true, "nothing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MainMapData data;
        auto group = TestMap::Group("offer", "tree", c.cartoon, c.games, -3.0f);
        group.clickable = c.clickable;
        // The group sits on the first screen, which is where the 0 in the expected "tap tree 0"
        // comes from. The word "tree" is the group's event, not its name "offer".
        data.screens = {TestMap::Screen("fribo_1", false, {group}), TestMap::Screen("fribo_2", false)};
        MapApp app(std::move(data));
        ASSERT_TRUE(app.OnTheMap());
        app.host.RunFrames(2);
        app.Group("offer").Block = c.blocked;
        app.Tap(app.Group("offer").GetGameObject());
        // The outcome is read once, after this wait, so the wait has to cover a view opening as
        // well as a change of state.
        app.host.RunFor(1.5);

        auto& machine = app.Machine();
        std::string outcome = "nothing";
        // The view is looked for first. Its cartoon button tells the two choices apart: missing or
        // hidden, it means that only games are offered.
        if (auto* view = OpenView()) {
            outcome = view->playCartoonButton && view->playCartoonButton->GetGameObject().ActiveInHierarchy()
                          ? "choose cartoon or games"
                          : "choose a game";
        } else if (machine.CurrentState() == ApplicationState::Cartoon) {
            outcome = "cartoon";
            EXPECT_EQ(app.application->Resolve<CartoonSelector>().SelectedCartoon(), c.cartoon);
        } else if (machine.CurrentState() == ApplicationState::MiniGame) {
            outcome = "game";
            EXPECT_EQ(app.application->Resolve<MiniGameSelector>().SelectedMiniGame(), c.games.front());
            EXPECT_TRUE(app.application->Resolve<MiniGameLoopActivity>().IsLoopActive()) << "a map game starts the loop";
        }
        EXPECT_EQ(outcome, c.outcome);
        // Three rows end in "nothing", but only the group with an empty offer may log this; the
        // decoration and the blocked group must stay quiet.
        EXPECT_EQ(app.host.Logs().Contains("offers no cartoon and no game"), std::string(c.name) == "nothing");
        // Every accepted tap is reported, the blocked group's included.
        EXPECT_EQ(app.MapEvents(), (std::vector<std::string>{"tap tree 0"}));
    }
}

namespace {

// The times at which a group's first object changes animation, as "<name> <seconds>".
struct AnimationLog {
    std::vector<std::pair<std::string, double>> changes;
    // Starts empty, so the animation found by the first sample counts as a change. The resting
    // animation a group starts with is therefore entry 0 of its name, and the rest after its first
    // turn is entry 1.
    std::string last;

    void Sample(const std::string& group, double now) {
        auto* skeleton = MapApp::Group(group).GetGameObject().GetComponentInChildren<engine::SkeletonAnimation>(true);
        auto entry = skeleton->GetCurrent(0);
        // With no animation on the track the name is empty, which is logged as a change like any
        // other. The same animation starting over is not noticed.
        std::string name = entry ? entry->AnimationName() : "";
        if (name != last) changes.emplace_back(group + " " + name, now);
        last = name;
    }
};

}  // namespace

// The invitation: each group in turn, 2 s after the last one rested, comes to life for its animation's length
// and the hand's 1.5 s; a view holds the sequence where it stands and the hand's demonstration ends; so does
// leaving the map for a cartoon, and the sequence goes on from there on the way back.
TEST(MapGroupsTest, TheInvitationRunsGroupByGroupAndHoldsWhileAViewIsOpenOrTheMapIsLeft) {
    MainMapData data;
    auto second = TestMap::Group("second", "frog", CartoonNames::None, {MiniGameNames::Frog}, 3.0f);
    second.objects[0] = {"anims/givefive_fribo", 0.0f, 0.0f, 0.6f, "click", "idle"};
    data.screens = {TestMap::Screen("fribo_1", false,
                                    {TestMap::Group("first", "tree", CartoonNames::FriboFull, {}, -3.0f), second}),
                    TestMap::Screen("fribo_2", false)};
    MapApp app(std::move(data));
    ASSERT_TRUE(app.OnTheMap());
    const float d1 = app.Group("first").AnimationDuration(), d2 = app.Group("second").AnimationDuration();
    // The durations come from the rigs, and a length of zero would leave the gaps below saying
    // nothing about the animation.
    ASSERT_GT(d1, 0.0f);
    ASSERT_GT(d2, 0.0f);

    AnimationLog first, second_;
    // Sampling after each frame puts a change at most one frame late. Time that passes outside
    // this helper is not sampled, so waits whose changes matter go through it.
    auto run = [&](double seconds) {
        double end = app.host.GetTime().time + seconds;
        while (app.host.GetTime().time < end) {
            app.host.RunFrames(1);
            first.Sample("first", app.host.GetTime().time);
            second_.Sample("second", app.host.GetTime().time);
        }
    };
    auto at = [](const AnimationLog& log, const std::string& what, size_t nth = 0) {
        // The counter goes down only on a matching name, because the second condition is skipped
        // otherwise. Asking for "first Idle" with 1 thus passes over the starting rest and returns
        // the next one; a change that never came gives -1.
        for (const auto& [name, time] : log.changes)
            if (name == what && nth-- == 0) return time;
        return -1.0;
    };
    // One round lasts d1 + 1.5 + 2 + d2 + 1.5 + 2, that is d1 + d2 + 7 seconds. Two rounds leave
    // room for the opening pause and for the first group's second turn.
    run(2.0 * (d1 + d2 + 7.0));
    double a1 = at(first, "first Right"), r1 = at(first, "first Idle", 1);
    double a2 = at(second_, "second click"), r2 = at(second_, "second idle", 1);
    double again = at(first, "first Right", 1);
    // Two and a half frames, about 0.042 s, because both ends of a gap are seen only on whole
    // frames.
    const double frame = 2.5 / 60.0;
    EXPECT_NEAR(r1 - a1, d1 + 1.5, frame);
    EXPECT_NEAR(a2 - r1, 2.0, frame);
    EXPECT_NEAR(r2 - a2, d2 + 1.5, frame);
    EXPECT_NEAR(again - r2, 2.0, frame);

    // A view opens while the hand shows the first group: its rest comes as much later as the view stayed open.
    auto& views = app.application->Resolve<ViewService>();
    // The view's stay is measured between its own events, since the calls that open and cancel it
    // need not act at once.
    double opened = 0, closed = 0;
    auto o = views.OnViewOpened.Subscribe([&] { opened = app.host.GetTime().time; });
    auto cl = views.OnViewClosed.Subscribe([&] { closed = app.host.GetTime().time; });
    // The first group is at rest by now, so its next change is the start of its next turn, and
    // stepping one frame at a time catches that moment.
    size_t seen = first.changes.size();
    while (first.changes.size() == seen) run(1.0 / 60.0);
    double alive = first.changes.back().second;
    // Stops 0.3 s after the animation's length has passed, inside the hand's 1.5 s. The current
    // time is subtracted because run takes a length, not a moment.
    run(alive + d1 + 0.3 - app.host.GetTime().time);
    auto& hands = app.application->Resolve<HelpHandService>();
    auto handShown = [&] {
        for (auto* hand : hands.Pool())
            if (hand->Active()) return true;
        return false;
    };
    EXPECT_TRUE(handShown());
    engine::CancellationTokenSource viewCts;
    views.PlayView(ViewNames::Settings, viewCts.Token(), true).Forget();
    run(3.0);
    EXPECT_FALSE(handShown()) << "the demonstration ends with the pause";
    viewCts.Cancel();
    run(d1 + 4.0);
    ASSERT_GT(closed, opened);
    // Entry seen is the group coming to life, and the one after it is its rest, which must exist
    // before it is read.
    ASSERT_GT(first.changes.size(), seen + 1);
    EXPECT_EQ(first.changes[seen + 1].first, "first Idle");
    // The view opens with about 1.2 s of the hand's time left, and that remainder is served after
    // it closes. If it stayed open for 3 s, the rest would come d1 + 4.5 s after the start.
    EXPECT_NEAR(first.changes[seen + 1].second - alive, d1 + 1.5 + (closed - opened), frame);

    // Leaving the map for a cartoon holds every screen's sequence; back on the map it goes on.
    size_t before = first.changes.size() + second_.changes.size();
    auto& machine = app.Machine();
    app.application->Resolve<CartoonSelector>().SelectAndPlay(CartoonNames::FriboFull);
    ASSERT_TRUE(app.host.RunUntil([&] { return machine.CurrentState() == ApplicationState::Cartoon; }, 5.0));
    // Much longer than the 2 s pause between turns, so a sequence that kept running would show.
    // Sampling looks the groups up in the map scene and throws without it, so the map must stay
    // loaded under the cartoon.
    run(12.0);
    EXPECT_EQ(first.changes.size() + second_.changes.size(), before) << "nothing moves under the cartoon";
    machine.ChangeState(ApplicationState::MainMenu).Forget();
    ASSERT_TRUE(app.OnTheMap());
    // One second more than a full round, so a change must fall inside it wherever the sequence was
    // held.
    run(d1 + d2 + 8.0);
    EXPECT_GT(first.changes.size() + second_.changes.size(), before);
}
