#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Application/Application.h"
#include "ApplicationStateMachine/AppStateMachine.h"
#include "Cameras/MainCameraProvider.h"
#include "Common/MiniGameNames.h"
#include "GiveFiveWatch.h"
#include "Platform/EngineInputPointer.h"
#include "Services/ActivitySelecting/MiniGameSelector.h"
#include "app/Fakes/FakePlatform.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestHost.h"

namespace app::testing {

// The app launched on the test host for a child who has finished the onboarding, with touches going through
// the engine's input and the scenes' cameras as on the device. Every test starts on the map.
class MapScenario : public ::testing::Test {
protected:
    engine::TestHost host;
    ApplicationPorts ports;
    FakePorts fakes = FakePorts::Make(ports);
    Application application{host.GetRuntime(), ReturningChild(ports, fakes)};
    AppStateMachine& machine = application.Resolve<AppStateMachine>();

    void SetUp() override {
        ASSERT_TRUE(host.RunUntil([this] { return machine.CurrentState() == ApplicationState::MainMenu; }, 10.0));
    }

    static std::string SceneOf(MiniGameNames game) { return std::string(ToString(game)) + "MiniGame"; }

    // Starts `game` as the map does; true when its scene has loaded within five seconds.
    bool StartGame(MiniGameNames game) {
        application.Resolve<MiniGameSelector>().Select(game);
        machine.ChangeState(ApplicationState::MiniGame).Forget();
        return host.RunUntil([&] { return engine::SceneManager::Current().IsLoaded(SceneOf(game)); }, 5.0);
    }

    // Gives the reward its tap once it takes one; true when the game's scene has gone within ten seconds.
    bool LeaveThroughTheReward(const std::string& scene) {
        return host.RunUntil(
            [&] {
                GiveFiveWatch::TapWhenReady();
                return !engine::SceneManager::Current().IsLoaded(scene);
            },
            10.0);
    }

private:
    static ApplicationPorts ReturningChild(ApplicationPorts& ports, FakePorts& fakes) {
        fakes.preferences->SetString("SessionInfoKey", R"({"Number":1,"isOnboardingCompleted":true})");
        ports.pointer = std::make_unique<EngineInputPointer>();
        ports.cameras = std::make_unique<MainCameraProvider>();
        return std::move(ports);
    }
};

}  // namespace app::testing
