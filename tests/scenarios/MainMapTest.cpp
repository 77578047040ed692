#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "Application/Application.h"
#include "ApplicationStateMachine/AppStateMachine.h"
#include "BuildPaths.h"
#include "Cameras/MainCameraProvider.h"
#include "MapChild.h"
#include "Platform/EngineInputPointer.h"
#include "Services/FirebaseServices/FirebaseStorageService.h"
#include "Services/FirebaseServices/IInternetConnection.h"
#include "Services/VideoPlaying/ClipsLoader.h"
#include "UI/Buttons/CloseMiniGameButton.h"
#include "UI/Views/CartoonPause/CartoonPauseView.h"
#include "app/Fakes/FakePlatform.h"
#include "engine/cloud/EventJournal.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SurfacePtr.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/InputScript.h"
#include "engine/testing/TestHost.h"
#include "support/Screenshot.h"
#include "app/Fakes/ClipDownloadsSettled.h"

using namespace app;
using namespace app::testing;

namespace {

engine::SceneManager& Scenes() { return engine::SceneManager::Current(); }

// A second launch, the onboarding done, with the app's events going to the journal in `data`.
struct MapLaunch {
    engine::TestHost host;
    ApplicationPorts ports;
    FakePorts fakes = FakePorts::Make(ports);
    std::unique_ptr<Application> application;
    std::unique_ptr<engine::InputScript> input;

    explicit MapLaunch(const std::filesystem::path* data) {
        fakes.preferences->SetString("SessionInfoKey", R"({"Number":1,"isOnboardingCompleted":true})");
        fakes.preferences->SetString("Frog_Learning_IsPlayed", "true");
        if (data)
            ports.events = std::make_unique<engine::EventJournal>(*data, host.GetRuntime().Queue(),
                                                                  engine::EventJournal::Options{});
        ports.pointer = std::make_unique<EngineInputPointer>();
        ports.cameras = std::make_unique<MainCameraProvider>();
        application = std::make_unique<Application>(host.GetRuntime(), std::move(ports));
        input = std::make_unique<engine::InputScript>(host);
    }
    ~MapLaunch() { WaitForClipDownloads(host, *application); }
    AppStateMachine& Machine() { return application->Resolve<AppStateMachine>(); }
    bool Settled(ApplicationState state, double seconds) {
        return host.RunUntil([&] { return Machine().CurrentState() == state && !Machine().IsChanging(); }, seconds);
    }
    bool ScrollEnded() { return host.RunUntil([] { return !MapChild::Scroller()->IsScrolling(); }, 3.0); }
};

// The map's and the activities' events in the journal's order: screen views by screen, object taps with their
// screen, and the opening and closing of cartoons and games.
std::vector<std::string> MapJourney(const std::filesystem::path& journal) {
    std::vector<std::string> out;
    std::ifstream in(journal);
    for (std::string line; std::getline(in, line);) {
        auto event = nlohmann::json::parse(line);
        std::string name = event.at("name");
        const auto& p = event.at("parameters");
        if (name == "main_screen_view") out.push_back("view " + p.at("name").get<std::string>());
        if (name == "interactive_object_action")
            out.push_back("tap " + p.at("name").get<std::string>() + " " + p.at("screen_number").dump());
        if (name == "interactive_game_action" && p.contains("state"))
            out.push_back(p.at("name").get<std::string>() + " " + p.at("state").get<std::string>());
    }
    return out;
}

}  // namespace

// A returning child swipes across all seven screens and taps the arrows back, opens the tree's cartoon through
// the choice view and leaves it, then plays the frog game from its screen and leaves it; the journal holds
// every screen the map showed, both taps with their screens, and the activities' reports in order (the pause
// view's way home reports no "close" for a game).
TEST(Scenario, AChildTravelsTheWholeMapAndOpensACartoonAndAGameFromIt) {
    TemporaryFolder data(std::filesystem::temp_directory_path() / ("berryland-map-" + std::to_string(::getpid())));
    std::filesystem::create_directories(data.path);
    {
        MapLaunch app(&data.path);
        ASSERT_TRUE(app.Settled(ApplicationState::MainMenu, 10.0));
        ASSERT_TRUE(app.host.RunUntil([] { return MapChild::OnTheMap(); }, 5.0));
        auto* scroller = MapChild::Scroller();
        ASSERT_EQ(scroller->screens.size(), 7u);
        app.host.RunFrames(2);

        // Swipes low across each screen, over its groups as often as not.
        for (int i = 1; i < 7; ++i) {
            app.input->Drag({1400.0f, 800.0f}, {600.0f, 800.0f}, 6);
            ASSERT_TRUE(app.ScrollEnded());
            app.host.RunFor(0.2);
            ASSERT_EQ(scroller->CurrentScreenIndex(), i);
        }
        app.input->Drag({1400.0f, 800.0f}, {600.0f, 800.0f}, 6);
        app.host.RunFor(1.2);
        EXPECT_EQ(scroller->CurrentScreenIndex(), 6) << "the row ends there";
        MapChild child(app.host, *app.input);
        ASSERT_TRUE(child.GoToScreen(0));

        ASSERT_TRUE(child.StartCartoon(CartoonNames::FriboPart1));
        ASSERT_TRUE(app.Settled(ApplicationState::Cartoon, 5.0));
        app.host.RunFor(1.0);
        app.input->TapObject("CartoonPauseButton");
        app.input->TapObject("CartoonPauseButton");
        ASSERT_TRUE(app.host.RunUntil([] { return Scenes().FindObjectOfType<CartoonPauseView>() != nullptr; }, 5.0));
        app.host.RunFor(0.5);
        app.input->TapObject("Home");
        ASSERT_TRUE(app.Settled(ApplicationState::MainMenu, 5.0));
        ASSERT_TRUE(app.host.RunUntil([] { return !Scenes().IsLoaded("Cartoon"); }, 5.0));

        ASSERT_TRUE(child.StartGame(MiniGameNames::Frog));
        ASSERT_TRUE(app.Settled(ApplicationState::MiniGame, 5.0));
        ASSERT_TRUE(app.host.RunUntil(
            [] {
                auto* close = Scenes().FindObjectOfType<CloseMiniGameButton>();
                return close && close->GetGameObject().ActiveInHierarchy();
            },
            10.0));
        app.host.RunFor(1.0);
        app.input->TapObject("CloseMiniGameButton");
        app.host.RunFrames(2);
        app.input->TapObject("CloseMiniGameButton");
        ASSERT_TRUE(app.host.RunUntil([] { return Scenes().FindObjectOfType<CartoonPauseView>() != nullptr; }, 5.0));
        app.host.RunFor(0.5);
        app.input->TapObject("Home");
        ASSERT_TRUE(app.Settled(ApplicationState::MainMenu, 10.0));
        EXPECT_EQ(scroller->CurrentScreenIndex(), 1) << "the map kept its screen";
    }
    EXPECT_EQ(MapJourney(data.path / "events.jsonl"),
              (std::vector<std::string>{
                  "view fribo_2", "view bedtime_story_1", "view pomsy_1", "view pomsy_2", "view bedtime_story_2",
                  "view inProgressScreen", "view bedtime_story_2", "view pomsy_2", "view pomsy_1",
                  "view bedtime_story_1", "view fribo_2", "view fribo_1", "tap tree 0", "FriboPart1 open",
                  "FriboPart1 close", "view fribo_2", "tap frog 1", "Frog open"}));
}

// Each of the seven screens as the child sees it, drawn with the software back end into
// screenshots/MainMap-<screen>.png in the build folder; each picture must show a scene, not a flat colour.
TEST(Scenario, EachMapScreenIsDrawnIntoAScreenshot) {
    MapLaunch app(nullptr);
    ASSERT_TRUE(app.Settled(ApplicationState::MainMenu, 10.0));
    ASSERT_TRUE(app.host.RunUntil([] { return MapChild::OnTheMap(); }, 5.0));
    MapChild child(app.host, *app.input);
    auto* scroller = MapChild::Scroller();
    for (int i = 0; i < static_cast<int>(scroller->screens.size()); ++i) {
        ASSERT_TRUE(child.GoToScreen(i));
        std::string name = scroller->screens[static_cast<size_t>(i)]->GetGameObject().Name();
        SCOPED_TRACE(name);
        app.host.RunFor(2.5);  // the first group comes to life
        engine::SurfacePtr shot = testsupport::DrawFrames(960, 540, [&] { app.host.RunFrames(1); });
        testsupport::SaveScreenshot(shot.get(), "MainMap-" + name);
        testsupport::ExpectAScene(shot.get(), name);
    }
}
