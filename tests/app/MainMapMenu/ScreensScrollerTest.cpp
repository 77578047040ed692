#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MainMapMenu/InteractiveObjectsLifeCycle.h"
#include "MainMapMenu/MenuScreen.h"
#include "MainMapMenu/ScreenInteractiveObjectsGroup.h"
#include "MainMapMenu/ScreensScroller.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/testing/TestHost.h"

using namespace app;

namespace {

// A row of screens, each with an overlay and one group, and the scroller over them. The scroller is made
// inactive and switched on by Start(), so a test can listen to its set-up.
struct Row {
    engine::TestHost host;
    engine::Scene& scene = engine::SceneManager::Current().CreateScene("Test");
    std::vector<MenuScreen*> screens;
    std::vector<ScreenInteractiveObjectsGroup*> groups;
    engine::Camera* camera = nullptr;
    engine::GameObject& holder = scene.CreateObject("Holder");
    ScreensScroller* scroller = nullptr;
    std::vector<std::string> events;

    explicit Row(std::vector<bool> dark) {
        auto& cameraObject = scene.CreateObject("Camera");
        camera = &cameraObject.AddComponent<engine::Camera>();
        camera->SetOrthographicSize(5.4f);
        for (size_t i = 0; i < dark.size(); ++i) {
            auto& object = scene.CreateObject("Screen" + std::to_string(i));
            auto& screen = object.AddComponent<MenuScreen>();
            screen.isDarkScreen = dark[i];
            screen.darkBackground = &object.CreateChild("Overlay").AddComponent<engine::SpriteRenderer>();
            screen.SetDarkAlphaBG(0.0f);
            auto& lifeCycle = object.AddComponent<InteractiveObjectsLifeCycle>();
            auto& group = object.CreateChild("Group").AddComponent<ScreenInteractiveObjectsGroup>();
            lifeCycle.interactiveObjects = {&group};
            screen.interactiveObjects = &lifeCycle;
            screens.push_back(&screen);
            groups.push_back(&group);
        }
        holder.SetActive(false);
        scroller = &holder.CreateChild("Scroller").AddComponent<ScreensScroller>();
        scroller->screens = screens;
        scroller->camera = camera;
        subs.push_back(scroller->OnScreenChanging.Subscribe([this](MenuScreen& s) { Note("changing", s); }));
        subs.push_back(scroller->OnScreenChanged.Subscribe([this](MenuScreen& s) { Note("changed", s); }));
        subs.push_back(scroller->OnScreenNumberChanged.Subscribe(
            [this](int32_t n) { events.push_back("number " + std::to_string(n)); }));
    }
    void Start() { holder.SetActive(true); }

    int IndexOf(const MenuScreen& s) const {
        for (size_t i = 0; i < screens.size(); ++i)
            if (screens[i] == &s) return static_cast<int>(i);
        return -1;
    }
    // The screen, whether the scroll still runs, and which groups are blocked, as each event is raised.
    void Note(const char* what, MenuScreen& s) {
        std::string blocked;
        for (auto* g : groups) blocked += g->Block ? "B" : "-";
        events.push_back(std::string(what) + " " + std::to_string(IndexOf(s)) + (scroller->IsScrolling() ? " scrolling " : " ") +
                         blocked);
    }
    bool Active(size_t i) const { return screens[i]->GetGameObject().ActiveSelf(); }
    float Alpha(size_t i) const { return screens[i]->darkBackground->GetColor().a; }

    std::vector<engine::Subscription> subs;
};

}  // namespace

// Set-up lays the screens out one view width apart and shows the first; a scroll announces the screen left
// as it starts, blocks both screens' groups while it runs, and at its end has switched the left screen off (its groups
// stay blocked), unblocked the new one and announced it by screen and by number. A second scroll asked for
// meanwhile is dropped.
TEST(ScreensScrollerTest, AScrollAnnouncesItselfBlocksBothScreensAndHandsOverAtItsEnd) {
    Row row({false, false, false});
    row.Start();
    EXPECT_EQ(row.events, (std::vector<std::string>{"number 0"}));
    float width = 2.0f * 5.4f * row.camera->Aspect();
    EXPECT_NEAR(row.screens[2]->GetTransform().Position().x, 2.0f * width, 1e-3f);
    EXPECT_TRUE(row.Active(0));
    EXPECT_FALSE(row.Active(1));
    EXPECT_TRUE(row.scroller->CurrentScreenIsFirst());

    row.events.clear();
    auto scroll = row.scroller->ScrollToNext();
    auto dropped = row.scroller->ScrollToNext();
    EXPECT_TRUE(dropped.IsCompleted());
    row.host.RunFor(0.5);
    EXPECT_TRUE(row.Active(0) && row.Active(1)) << "both screens show while the camera moves";
    EXPECT_TRUE(row.groups[0]->Block && row.groups[1]->Block);
    row.host.RunFor(0.6);
    ASSERT_TRUE(scroll.IsCompleted());
    EXPECT_EQ(row.events, (std::vector<std::string>{"changing 0 scrolling ---", "changed 1 B--", "number 1"}))
        << "the left screen's groups stay blocked until a scroll enters it again";
    EXPECT_FALSE(row.groups[1]->Block);
    EXPECT_FALSE(row.Active(0));
    EXPECT_EQ(row.scroller->CurrentScreenIndex(), 1);
    EXPECT_NEAR(row.camera->GetTransform().Position().x, width, 1e-3f);

    row.events.clear();
    row.scroller->ScrollToPrevious().Forget();
    row.host.RunFor(1.1);
    EXPECT_EQ(row.events, (std::vector<std::string>{"changing 1 scrolling B--", "changed 0 -B-", "number 0"}));
}

// What must not scroll: the arrows' and the swipe's scrolls while locked (the suggestion box's jump home still
// goes, clearing every overlay), a scroll onto the screen shown, and anything on a map of one screen.
TEST(ScreensScrollerTest, LockTheScreenShownAndASingleScreenStopScrolls) {
    {
        Row row({false, true, false});
        row.Start();
        row.scroller->ScrollToNext().Forget();
        row.host.RunFor(1.1);
        row.scroller->ScrollToNext().Forget();
        row.host.RunFor(1.1);
        ASSERT_EQ(row.scroller->CurrentScreenIndex(), 2);
        row.events.clear();

        row.scroller->Lock = true;
        EXPECT_TRUE(row.scroller->ScrollToPrevious().IsCompleted());
        row.host.RunFor(1.1);
        EXPECT_TRUE(row.events.empty());

        row.scroller->OpenFirstScreen();
        for (size_t i = 0; i < 3; ++i) EXPECT_EQ(row.Alpha(i), 0.0f) << i;
        row.host.RunFrames(4);
        EXPECT_EQ(row.scroller->CurrentScreenIndex(), 0) << "a jump of 0.01 s";
        EXPECT_EQ(row.events.back(), "number 0");
        EXPECT_EQ(row.scroller->scrollingTime, 1.0f);

        row.events.clear();
        row.scroller->Lock = false;
        EXPECT_TRUE(row.scroller->ScrollTo(*row.screens[0]).IsCompleted());
        row.host.RunFor(1.1);
        EXPECT_TRUE(row.events.empty());
        EXPECT_TRUE(row.Active(0)) << "the screen shown stays on";
    }
    Row one({false});
    one.Start();
    EXPECT_TRUE(one.scroller->CurrentScreenIsFirst() && one.scroller->CurrentScreenIsLast());
    one.scroller->ScrollToNext().Forget();
    one.scroller->ScrollToPrevious().Forget();
    one.host.RunFor(1.1);
    EXPECT_EQ(one.events, (std::vector<std::string>{"number 0"}));
}

// The overlay through a scroll: going to a dark screen fades the left screen's overlay in (0.12 s) as the
// camera starts; coming from one shows the new screen dark and fades it clear (0.3 s) once the camera is there.
TEST(ScreensScrollerTest, TheDarkOverlayFadesInTowardsADarkScreenAndOutComingFromOne) {
    struct Case {
        const char* name;
        bool fromDark, toDark;
        float leftAtStart, targetAtStart, targetOnArrival, targetAfter;
    };
    const Case cases[] = {
        {"day to night", false, true, 1.0f, 0.0f, 0.0f, 0.0f},
        {"night to day", true, false, 0.0f, 1.0f, 1.0f, 0.0f},
        {"night to night", true, true, 1.0f, 1.0f, 1.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Row row({c.fromDark, c.toDark});
        row.Start();
        row.scroller->ScrollToNext().Forget();
        row.host.RunFor(0.15);
        EXPECT_NEAR(row.Alpha(0), c.leftAtStart, 0.01f);
        EXPECT_NEAR(row.Alpha(1), c.targetAtStart, 0.01f);
        row.host.RunUntil([&] { return !row.scroller->IsScrolling(); }, 2.0);
        EXPECT_NEAR(row.Alpha(1), c.targetOnArrival, 0.1f);
        row.host.RunFor(0.35);
        EXPECT_NEAR(row.Alpha(1), c.targetAfter, 0.01f);
    }
}
