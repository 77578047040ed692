#pragma once
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <set>
#include <string>

#include "Application/Application.h"
#include "BuildPaths.h"
#include "ApplicationStateMachine/AppStateMachine.h"
#include "Services/ActivitySelecting/MiniGameSelector.h"
#include "app/Fakes/FakePlatform.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SurfacePtr.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestHost.h"
#include "support/Screenshot.h"

namespace app::testing {

// Opens each game from the map (its tutorial already played), lets it settle, draws one frame with the
// software back end and writes it to screenshots/<Scene>.png in the build folder; the picture must show a
// scene, not one flat colour.
inline void WriteGameStartShots(std::initializer_list<MiniGameNames> games, double settleSeconds) {
    engine::TestHost host;
    ApplicationPorts ports;
    FakePorts fakes = FakePorts::Make(ports);
    fakes.preferences->SetString("SessionInfoKey", R"({"Number":1,"isOnboardingCompleted":true})");
    for (MiniGameNames game : games) fakes.preferences->SetString(std::string(ToString(game)) + "_Learning_IsPlayed", "true");
    Application application(host.GetRuntime(), std::move(ports));
    auto& machine = application.Resolve<AppStateMachine>();
    ASSERT_TRUE(host.RunUntil([&] { return machine.CurrentState() == ApplicationState::MainMenu; }, 10.0));

    for (MiniGameNames game : games) {
        std::string scene = std::string(ToString(game)) + "MiniGame";
        SCOPED_TRACE(scene);
        application.Resolve<MiniGameSelector>().Select(game);
        machine.ChangeState(ApplicationState::MiniGame).Forget();
        ASSERT_TRUE(host.RunUntil([&] { return engine::SceneManager::Current().IsLoaded(scene); }, 5.0));
        engine::SurfacePtr shot = testsupport::DrawFrames(480, 270, [&] { host.RunFor(settleSeconds); });
        testsupport::SaveScreenshot(shot.get(), scene);
        testsupport::ExpectAScene(shot.get(), scene);

        machine.ChangeState(ApplicationState::MainMenu).Forget();
        ASSERT_TRUE(host.RunUntil([&] { return !engine::SceneManager::Current().IsLoaded(scene); }, 10.0));
    }
}

}  // namespace app::testing
