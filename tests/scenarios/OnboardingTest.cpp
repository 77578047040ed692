#include <SDL_image.h>
#include <gtest/gtest.h>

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
#include "Cameras/MainCameraProvider.h"
#include "GiveFiveWatch.h"
#include "OnboardingChild.h"
#include "Platform/EngineInputPointer.h"
#include "RecordedEvents.h"
#include "Services/ActivitySelecting/MiniGameLoopActivity.h"
#include "app/Fakes/FakePlatform.h"
#include "engine/cloud/EventJournal.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SurfacePtr.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestHost.h"
#include "support/Screenshot.h"

using namespace app;
using namespace app::testing;

namespace {

// Draws the frame with the software back end into screenshots/<name>.png in the build folder; the picture
// must show a scene, not a flat colour.
void Shoot(engine::TestHost& host, const std::string& name) {
    engine::SurfacePtr shot = testsupport::DrawFrames(480, 270, [&] { host.RunFrames(1); });
    testsupport::SaveScreenshot(shot.get(), name);
    testsupport::ExpectAScene(shot.get(), name);
}

// The onboarding's events as the journal holds them: a screen view by its name, the others by theirs.
std::vector<std::string> OnboardingEvents(const std::filesystem::path& journal) {
    std::vector<std::string> out;
    std::ifstream in(journal);
    for (std::string line; std::getline(in, line);) {
        auto event = nlohmann::json::parse(line);
        std::string name = event.at("name");
        if (name == "onboarding_screen_view")
            out.push_back(event.at("parameters").at("name"));
        else if (name.starts_with("onboarding_") || name == "fb_mobile_tutorial_completion")
            out.push_back(name);
    }
    return out;
}

}  // namespace

// A first launch on a fresh data folder: the child watches the three slides, plays the carrot game between
// the second and the third, and lands on the map; the journal holds the onboarding's events in their order,
// the completion is stored, the game showed no reward, and each slide was drawn into a screenshot.
TEST(Scenario, FirstLaunchThroughTheOnboardingToTheMap) {
    TemporaryFolder data(std::filesystem::temp_directory_path() /
                         ("berryland-first-run-" + std::to_string(::getpid())));
    std::filesystem::create_directories(data.path);
    {
        engine::TestHost host;
        ApplicationPorts ports;
        FakePorts fakes = FakePorts::Make(ports);
        ports.events = std::make_unique<engine::EventJournal>(data.path, host.GetRuntime().Queue(),
                                                              engine::EventJournal::Options{});
        ports.attributionKey = "test-attribution-key";
        ports.pointer = std::make_unique<EngineInputPointer>();
        ports.cameras = std::make_unique<MainCameraProvider>();
        auto application = std::make_unique<Application>(host.GetRuntime(), std::move(ports));
        auto& machine = application->Resolve<AppStateMachine>();
        GiveFiveWatch giveFive(*application);

        ASSERT_TRUE(host.RunUntil([] { return engine::SceneManager::Current().IsLoaded("Onboarding"); }, 10.0));
        EXPECT_EQ(machine.CurrentState(), ApplicationState::Onboarding);
        std::vector<int> shot;
        OnboardingChild child(host, machine);
        ASSERT_TRUE(child.ToTheMap(false, [&](int video) {
            Shoot(host, "Onboarding-Slide" + std::to_string(video));
            shot.push_back(video);
        }));
        EXPECT_EQ(shot, (std::vector<int>{1, 2, 3}));
        EXPECT_TRUE(giveFive.shown.empty());
        host.RunFrames(2);
        EXPECT_FALSE(engine::SceneManager::Current().IsLoaded("Onboarding"));
        EXPECT_TRUE(engine::SceneManager::Current().IsLoaded("MainMenu"));
        EXPECT_EQ(fakes.preferences->GetString("SessionInfoKey"), R"({"Number":1,"isOnboardingCompleted":true})");
        EXPECT_FALSE(host.Logs().Contains("canceled."));
    }
    // The journal is complete once the app has closed it.
    EXPECT_EQ(OnboardingEvents(data.path / "events.jsonl"),
              (std::vector<std::string>{"welcome_screen", "onboarding_opened", "cartoon_screen",
                                        "onboarding_screen_1", "minigames_screen", "onboarding_screen_2",
                                        "carrot_game", "onboarding_screen_3", "bedtime_screen",
                                        "onboarding_screen_4", "fb_mobile_tutorial_completion",
                                        "onboarding_completed"}));
}

// The closed mark a game left through the close flow leaves behind (for instance before the settings replay
// the onboarding) does not stop the onboarding's carrot game from handing back: played to its end, the
// onboarding goes on to the map.
TEST(Scenario, TheOnboardingsCarrotGameFinishesAfterAnEarlierGameWasClosed) {
    engine::TestHost host;
    ApplicationPorts ports;
    FakePorts fakes = FakePorts::Make(ports);
    ports.pointer = std::make_unique<EngineInputPointer>();
    ports.cameras = std::make_unique<MainCameraProvider>();
    Application application(host.GetRuntime(), std::move(ports));
    auto& machine = application.Resolve<AppStateMachine>();
    application.Resolve<MiniGameLoopActivity>().SetGameClosedState(true);
    ASSERT_TRUE(OnboardingChild(host, machine).ToTheMap(false));
    EXPECT_TRUE(ReportedDone(*fakes.events, "PickCarrots"));
    EXPECT_EQ(fakes.preferences->GetString("SessionInfoKey"), R"({"Number":1,"isOnboardingCompleted":true})");
}
