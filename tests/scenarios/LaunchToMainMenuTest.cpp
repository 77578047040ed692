#include <gtest/gtest.h>

#include <memory>

#include "Application/Application.h"
#include "ApplicationStateMachine/AppStateMachine.h"
#include "Cameras/MainCameraProvider.h"
#include "OnboardingChild.h"
#include "MapChild.h"
#include "Platform/EngineInputPointer.h"
#include "Services/CartoonPlaying/CartoonSelector.h"
#include "app/Fakes/FakePlatform.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/InputScript.h"
#include "engine/testing/TestHost.h"

using namespace app;
using namespace app::testing;

namespace {

bool CameraOn(const char* name) {
    auto* o = engine::SceneManager::Current().FindObject(name);
    return o && o->ActiveInHierarchy();
}

}  // namespace

// The real registry from launch: the loading screen, the onboarding on a first run with each of its videos
// skipped, the map; the map's button opens the cartoon over it and the cartoon's returns; then a second run of the same
// store goes straight to the map.
TEST(Scenario, LaunchThroughTheOnboardingToTheMainMenu) {
    MemoryPreferenceStore* store = nullptr;
    std::unique_ptr<MemoryPreferenceStore> kept;
    {
        engine::TestHost host;
        ApplicationPorts ports;
        FakePorts fakes = FakePorts::Make(ports);
        store = fakes.preferences;
        // Taps reach the scenes through the engine's input, as on the device.
        ports.pointer = std::make_unique<EngineInputPointer>();
        ports.cameras = std::make_unique<MainCameraProvider>();
        Application application(host.GetRuntime(), std::move(ports));
        auto& machine = application.Resolve<AppStateMachine>();
        engine::InputScript taps(host);

        ASSERT_TRUE(host.RunUntil([] { return engine::SceneManager::Current().IsLoaded("Onboarding"); }, 10.0));
        EXPECT_EQ(machine.CurrentState(), ApplicationState::Onboarding);
        ASSERT_TRUE(OnboardingChild(host, machine).ToTheMap(true));
        EXPECT_EQ(host.Logs().CountContaining("PlayVideo canceled."), 3u);
        ASSERT_TRUE(host.RunUntil([] { return MapChild::OnTheMap(); }, 5.0));
        EXPECT_EQ(machine.CurrentState(), ApplicationState::MainMenu);
        EXPECT_FALSE(engine::SceneManager::Current().IsLoaded("Onboarding"));
        host.RunFrames(1);

        ASSERT_TRUE(MapChild(host, taps).StartCartoon(CartoonNames::FriboFull));
        ASSERT_TRUE(host.RunUntil([&] { return machine.CurrentState() == ApplicationState::Cartoon; }, 5.0));
        EXPECT_TRUE(engine::SceneManager::Current().IsLoaded("MainMenu"));
        EXPECT_FALSE(CameraOn("MainMenuCamera"));
        EXPECT_TRUE(CameraOn("CartoonCamera"));
        // The cartoon is left through its pause view: two taps on the pause button, then the way home.
        taps.TapObject("CartoonPauseButton");
        taps.TapObject("CartoonPauseButton");
        ASSERT_TRUE(host.RunUntil([] { return engine::SceneManager::Current().FindObject("Home") != nullptr; }, 5.0));
        host.RunFor(0.5);
        taps.TapObject("Home");
        ASSERT_TRUE(host.RunUntil([&] { return machine.CurrentState() == ApplicationState::MainMenu; }, 5.0));
        host.RunFrames(2);
        EXPECT_FALSE(engine::SceneManager::Current().IsLoaded("Cartoon"));
        EXPECT_TRUE(engine::SceneManager::Current().IsLoaded("MainMenu"));
        EXPECT_TRUE(CameraOn("MainMenuCamera"));
        kept = std::make_unique<MemoryPreferenceStore>(*store);
    }
    EXPECT_EQ(kept->GetString("SessionInfoKey"), R"({"Number":1,"isOnboardingCompleted":true})");

    engine::TestHost host;
    ApplicationPorts ports;
    FakePorts fakes = FakePorts::Make(ports);
    ports.preferences = std::move(kept);
    Application application(host.GetRuntime(), std::move(ports));
    ASSERT_TRUE(host.RunUntil([] { return MapChild::OnTheMap(); }, 10.0));
    EXPECT_EQ(application.Resolve<AppStateMachine>().CurrentState(), ApplicationState::MainMenu);
}

// A cartoon the table has no parts for (no map group offers one; a cartoon button set to none would): the
// cartoon scene says so and goes back to the map by itself.
TEST(Scenario, ACartoonWithoutPartsGoesBackToTheMap) {
    engine::TestHost host;
    ApplicationPorts ports;
    FakePorts fakes = FakePorts::Make(ports);
    fakes.preferences->SetString("SessionInfoKey", R"({"Number":3,"isOnboardingCompleted":true})");
    Application application(host.GetRuntime(), std::move(ports));
    auto& machine = application.Resolve<AppStateMachine>();
    ASSERT_TRUE(host.RunUntil([] { return MapChild::OnTheMap(); }, 10.0));
    host.RunFrames(1);

    std::vector<ApplicationState> reached;
    auto watch = machine.OnStateChanged.Subscribe([&](const ChangedStateData& d) { reached.push_back(d.ActualState); });
    application.Resolve<CartoonSelector>().SelectAndPlay(CartoonNames::None);
    ASSERT_TRUE(host.RunUntil([&] { return reached.size() == 2; }, 5.0));
    EXPECT_EQ(reached, (std::vector<ApplicationState>{ApplicationState::Cartoon, ApplicationState::MainMenu}));
    host.RunFrames(2);
    EXPECT_FALSE(engine::SceneManager::Current().IsLoaded("Cartoon"));
    EXPECT_TRUE(host.Logs().Contains("Cannot find parts for cartoon: None"));
}
