#include <gtest/gtest.h>

#include <memory>

#include "Application/Application.h"
#include "ApplicationStateMachine/AppStateMachine.h"
#include "Placeholders/PlaceholderScreen.h"
#include "app/Fakes/FakePlatform.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestHost.h"

using namespace app;
using namespace app::testing;

namespace {

PlaceholderScreen* Screen(const char* scene) {
    auto* s = engine::SceneManager::Current().GetScene(scene);
    return s ? s->FindObjectOfType<PlaceholderScreen>() : nullptr;
}

}  // namespace

// The real registry from launch: the loading screen, the onboarding on a first run, its completion, the map;
// then a second run of the same store goes straight to the map.
TEST(Scenario, LaunchThroughTheOnboardingToTheMainMenu) {
    MemoryPreferenceStore* store = nullptr;
    std::unique_ptr<MemoryPreferenceStore> kept;
    {
        engine::TestHost host;
        ApplicationPorts ports;
        FakePorts fakes = FakePorts::Make(ports);
        store = fakes.preferences;
        Application application(host.GetRuntime(), std::move(ports));
        auto& machine = application.Resolve<AppStateMachine>();

        ASSERT_TRUE(host.RunUntil([] { return Screen("Onboarding") != nullptr; }, 10.0));
        EXPECT_EQ(machine.CurrentState(), ApplicationState::Onboarding);
        host.RunFrames(1);
        Screen("Onboarding")->Complete();
        ASSERT_TRUE(host.RunUntil([] { return Screen("MainMenu") != nullptr; }, 5.0));
        EXPECT_EQ(machine.CurrentState(), ApplicationState::MainMenu);
        EXPECT_FALSE(engine::SceneManager::Current().IsLoaded("Onboarding"));

        // The map's button opens the cartoon over it; the cartoon's returns to the map.
        Screen("MainMenu")->Complete();
        ASSERT_TRUE(host.RunUntil([] { return Screen("Cartoon") != nullptr; }, 5.0));
        EXPECT_EQ(machine.CurrentState(), ApplicationState::Cartoon);
        Screen("Cartoon")->Complete();
        ASSERT_TRUE(host.RunUntil([&] { return machine.CurrentState() == ApplicationState::MainMenu; }, 5.0));
        host.RunFrames(2);
        EXPECT_FALSE(engine::SceneManager::Current().IsLoaded("Cartoon"));
        EXPECT_TRUE(engine::SceneManager::Current().IsLoaded("MainMenu"));
        EXPECT_TRUE(host.Logs().Contains("Showing placeholder scene \"MainMenu\""));
        kept = std::make_unique<MemoryPreferenceStore>(*store);
    }
    EXPECT_EQ(kept->GetString("SessionInfoKey"), R"({"Number":1,"isOnboardingCompleted":true})");

    engine::TestHost host;
    ApplicationPorts ports;
    FakePorts::Make(ports);
    ports.preferences = std::move(kept);
    Application application(host.GetRuntime(), std::move(ports));
    ASSERT_TRUE(host.RunUntil([] { return Screen("MainMenu") != nullptr; }, 10.0));
    EXPECT_EQ(application.Resolve<AppStateMachine>().CurrentState(), ApplicationState::MainMenu);
}
