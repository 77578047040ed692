#include <gtest/gtest.h>

#include <SDL_image.h>

#include <filesystem>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "CartoonChild.h"
#include "MapScenario.h"
#include "Cartoons/Interactives/Interactive.h"
#include "Debugging/DeveloperPanel.h"
#include "Services/VideoPlaying/ClipsLoader.h"
#include "Services/VideoPlaying/VideoPresenter.h"
#include "UI/Views/ViewService.h"
#include "app/support/ClipServiceFakes.h"
#include "engine/cloud/RecordingEventSink.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/InputScript.h"

using namespace app;
using namespace app::testing;
namespace fs = std::filesystem;

namespace {

std::string Text(const engine::EventParameter& p) {
    if (const auto* s = std::get_if<std::string>(&p.value)) return *s;
    if (const auto* i = std::get_if<int64_t>(&p.value)) return std::to_string(*i);
    return std::to_string(std::get<double>(p.value));
}

// The cartoon's own reports: "<state>" for open/done/close of `cartoon`, "<answer> <attempt> <correct>" for
// its answers, in the order they went out.
std::vector<std::string> CartoonEvents(const engine::RecordingEventSink& sink, const std::string& cartoon) {
    std::vector<std::string> lines;
    for (const auto& r : sink.records) {
        if (r.name != "interactive_game_action") continue;
        std::map<std::string, std::string> p;
        for (const auto& parameter : r.parameters) p[parameter.name] = Text(parameter);
        if (p["name"] == cartoon) lines.push_back(p["state"]);
        if (p["cartoon_name"] == cartoon)
            lines.push_back(p["object_name"] + " " + p["attempt_number"] + " " + p["is_correct"]);
    }
    return lines;
}

class CartoonScenario : public MapScenario {
protected:
    engine::InputScript input{host};

    bool CartoonLoaded() const { return engine::SceneManager::Current().IsLoaded("Cartoon"); }
    bool BackOnTheMap() const { return machine.CurrentState() == ApplicationState::MainMenu && !CartoonLoaded(); }
    void StartFromTheMap() { ASSERT_TRUE(StartCartoon(CartoonNames::FriboFull)); }
};

}  // namespace

// FriboFull from the map to its end: each question answered wrong once and then right, both embedded games
// played through; every cartoon frame shows a picture, and the reports are open, the answers, done, close.
TEST_F(CartoonScenario, FriboFullPlayedToItsEnd) {
    FrameWatch frames(host, machine);
    CartoonChild child(host, application);
    StartFromTheMap();
    ASSERT_TRUE(child.PlayUntil([&] { return BackOnTheMap(); }, 600.0));

    EXPECT_EQ(frames.blankFrames, 0) << "of " << frames.cartoonFrames << " cartoon frames";
    EXPECT_GT(frames.cartoonFrames, 5 * 4 * 60) << "five clips of four seconds";
    EXPECT_EQ(child.answered, (std::vector<std::string>{"WhoEatsRaspberries Wolf", "WhoEatsRaspberries Squirrel",
                                                        "WhereDoesTheBeeLive Nole", "WhereDoesTheBeeLive Hollow"}));
    EXPECT_EQ(child.games, (std::vector<std::string>{"PickRaspberriesMiniGame", "PollinationOfFlowersMiniGame"}));
    EXPECT_EQ(CartoonEvents(*fakes.events, "FriboFull"),
              (std::vector<std::string>{"open", "Wolf 1 False", "Squirrel 1 True", "Nole 1 False", "Hollow 1 True",
                                        "done", "close"}));
}

// Every other cartoon, started by a tester from the developer panel (then put away: its game buttons would
// lie over the games' items), is played to its end by the same child and reported done; the games it embeds
// come back to it.
TEST_F(CartoonScenario, EveryCartoonPlaysToItsEndFromTheDeveloperPanel) {
    struct Case {
        CartoonNames cartoon;
        std::vector<std::string> games;
    };
    const Case cases[] = {
        {CartoonNames::FriboPart1, {"PickRaspberriesMiniGame"}},
        {CartoonNames::FriboPart2, {"PollinationOfFlowersMiniGame"}},
        {CartoonNames::PomsyFull, {"FrogMiniGame", "PickCarrotsMiniGame"}},
        {CartoonNames::PomsyPart1, {"FrogMiniGame"}},
        {CartoonNames::PomsyPart2, {"PickCarrotsMiniGame"}},
        {CartoonNames::PomsyPart3, {}},
    };
    for (const Case& c : cases) {
        std::string name(ToString(c.cartoon));
        SCOPED_TRACE(name);
        CartoonChild child(host, application);
        engine::GameObject& panel = DeveloperPanel::Create(application.Project());
        host.RunFrames(2);
        input.TapObject("Dev_" + name);
        ASSERT_TRUE(host.RunUntil([&] { return machine.CurrentState() == ApplicationState::Cartoon; }, 5.0));
        panel.Destroy();
        ASSERT_TRUE(child.PlayUntil([&] { return BackOnTheMap(); }, 300.0))
            << ::testing::PrintToString(child.answered) << ::testing::PrintToString(child.games);
        EXPECT_EQ(child.games, c.games);
        auto events = CartoonEvents(*fakes.events, name);
        ASSERT_GE(events.size(), 3u);
        EXPECT_EQ(events.front(), "open");
        EXPECT_EQ(events[events.size() - 2], "done");
        EXPECT_EQ(events.back(), "close");
    }
}

// The pause view stops the clip on screen and its resume goes on with it; its way home leaves the cartoon
// with one "close" and no "done".
TEST_F(CartoonScenario, ThePauseViewPausesTheClipAndLeadsHome) {
    auto& presenter = application.Resolve<VideoPresenter>();
    auto playing = [&] {
        auto* p = presenter.OnTop().Get();
        return p && p->IsPlaying();
    };
    StartFromTheMap();
    ASSERT_TRUE(testing_support::RunFramesUntil(host, playing));
    auto pause = [&] {
        input.TapObject("CartoonPauseButton");
        input.TapObject("CartoonPauseButton");
        ASSERT_TRUE(host.RunUntil([] { return engine::SceneManager::Current().FindObject("Resume") != nullptr; }, 5.0));
        host.RunFor(1.0);
    };
    pause();
    EXPECT_FALSE(playing());
    host.RunFor(5.0);
    EXPECT_FALSE(playing()) << "still paused";
    input.TapObject("Resume");
    ASSERT_TRUE(host.RunUntil(playing, 5.0));
    host.RunFor(0.5);
    pause();
    input.TapObject("Home");
    ASSERT_TRUE(host.RunUntil([&] { return BackOnTheMap(); }, 10.0));
    host.RunFor(2.0);
    EXPECT_EQ(CartoonEvents(*fakes.events, "FriboFull"), (std::vector<std::string>{"open", "close"}));
}

// PomsyPart1 started from the developer panel and left from inside its embedded game (the frog game, with
// the panel's map button): the cartoon is closed once and never reported done, and the map is back.
TEST_F(CartoonScenario, APomsyCartoonLeftFromItsEmbeddedGame) {
    DeveloperPanel::Create(application.Project());
    CartoonChild child(host, application);
    host.RunFrames(1);
    input.TapObject("Dev_PomsyPart1");
    ASSERT_TRUE(child.PlayUntil([&] { return engine::SceneManager::Current().IsLoaded("FrogMiniGame"); }, 120.0));
    host.RunFor(1.0);
    input.TapObject("Dev_MainMenu");
    ASSERT_TRUE(host.RunUntil([&] { return BackOnTheMap(); }, 10.0));
    host.RunFor(3.0);
    EXPECT_EQ(CartoonEvents(*fakes.events, "PomsyPart1"),
              (std::vector<std::string>{"open", "Hedgehog 1 False", "Frog 1 True", "close"}));
    EXPECT_EQ(machine.CurrentState(), ApplicationState::MainMenu);
}

// The network goes away while the first clip plays and its question's clips are not on the device yet: the
// no-connection view opens, the child closes it (each time it comes), and once the question's turn comes without a connection the
// cartoon stops and the map is back with the view; no partial clip is left in the data folder.
TEST_F(CartoonScenario, TheNetworkDroppedMidCartoonGoesBackToTheMap) {
    auto& loader = application.Resolve<ClipsLoader>();
    ASSERT_TRUE(testing_support::RunFramesUntil(
        host, [&] { return loader.ClipLoaded(ClipNames::Fribi_1) && !loader.IsLoading(); }));
    fakes.device->reachable = false;
    host.RunFor(2.0);
    auto& views = application.Resolve<ViewService>();
    StartFromTheMap();
    int closedViews = 0;
    ASSERT_TRUE(host.RunUntil(
        [&] {
            if (views.CurrentView() == ViewNames::InternetConnection && views.OpenedViewsIsExist() && CartoonLoaded() &&
                engine::SceneManager::Current().FindObject("TryAgain")) {
                // "Try again" does nothing while offline: the child taps beside the panel.
                host.RunFor(0.5);
                input.Tap({1800, 100});
                ++closedViews;
            }
            return BackOnTheMap();
        },
        60.0));
    EXPECT_GE(closedViews, 1);
    ASSERT_TRUE(host.RunUntil([&] { return views.CurrentView() == ViewNames::InternetConnection; }, 5.0))
        << "the map shows the no-connection view";
    EXPECT_EQ(CartoonEvents(*fakes.events, "FriboFull"), (std::vector<std::string>{"open", "close"}));
    for (auto& e : fs::directory_iterator(application.Resolve<ClipServicesSettings>().dataFolder)) {
        EXPECT_NE(e.path().extension(), ".part") << e.path();
        EXPECT_EQ(e.path().filename().string().find("Interactive_"), std::string::npos) << e.path();
    }
}

// A question moment and a clip playing, drawn by the software back end into screenshots/ in the build folder.
TEST_F(CartoonScenario, ScreenshotsOfAClipAndAQuestion) {
    auto& loader = application.Resolve<ClipsLoader>();
    ASSERT_TRUE(testing_support::RunFramesUntil(
        host, [&] { return loader.ClipLoaded(ClipNames::Fribi_1) && !loader.IsLoading(); }));
    FrameWatch frames(host, machine, 960, 540);
    fs::create_directories("screenshots");
    StartFromTheMap();
    host.RunFor(2.5);
    EXPECT_EQ(IMG_SavePNG(frames.Shot().get(), "screenshots/Cartoon-clip.png"), 0);
    ASSERT_TRUE(host.RunUntil(
        [&] {
            auto* q = engine::SceneManager::Current().FindObjectOfType<Interactive>();
            return q && q->IsPlaying();
        },
        20.0));
    host.RunFor(1.5);
    EXPECT_EQ(IMG_SavePNG(frames.Shot().get(), "screenshots/Cartoon-question.png"), 0);
}
