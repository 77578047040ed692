/*
 * Starts the whole application on fake ports, goes from the map into two mini-games in turn and
 * compares one rendered frame of each with a stored picture. One application and one software back
 * end serve both games, so each round must return to the map and see its scene unloaded before the
 * next begins.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "support/GoldenPicture.h"
#include "Application/Application.h"
#include "ApplicationStateMachine/AppStateMachine.h"
#include "Services/ActivitySelecting/MiniGameSelector.h"
#include "app/Fakes/FakePlatform.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SurfacePtr.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestHost.h"
#include "BuildPaths.h"

using namespace app;
using namespace app::testing;

namespace {

// Compares the software back end's picture with the committed one (BERRYLAND_UPDATE_GOLDEN=1 rewrites it).
void ExpectPicture(engine::RenderBackend& backend, const std::string& name) {
    const std::string path = std::string(BERRYLAND_TEST_DATA_DIR "/app/MiniGames/golden/") + name + ".png";
    engine::SurfacePtr actual = backend.ReadPixels();
    testsupport::ExpectGoldenPicture(actual.get(), path, "minigame-" + name + "-actual.png");
}

}  // namespace

// Each side-sorting scene as the child first sees it, loaded from the map with the built content: the
// places, the tutorial's object at the selecting area and the overlay starting to dim.
TEST(SideSortingScreenshots, EachSceneAtItsStartMatchesItsCommittedPicture) {
    engine::TestHost host;
    ApplicationPorts ports;
    FakePorts fakes = FakePorts::Make(ports);
    // Seeds a session whose onboarding is done, so the application goes to the map. It must be
    // stored before the application is built and reads it.
    fakes.preferences->SetString("SessionInfoKey", R"({"Number":1,"isOnboardingCompleted":true})");
    Application application(host.GetRuntime(), std::move(ports));
    auto& machine = application.Resolve<AppStateMachine>();
    ASSERT_TRUE(host.RunUntil([&] { return machine.CurrentState() == ApplicationState::MainMenu; }, 10.0));
    auto& scenes = engine::SceneManager::Current();
    auto backend = engine::RenderBackend::CreateSoftware(480, 270);
    engine::RenderSystem& render = engine::RenderSystem::Current();

    for (MiniGameNames game : {MiniGameNames::WhoLivesWhere, MiniGameNames::WhatGrowsWhere}) {
        SCOPED_TRACE(std::string(ToString(game)));
        std::string scene = std::string(ToString(game)) + "MiniGame";
        application.Resolve<MiniGameSelector>().Select(game);
        machine.ChangeState(ApplicationState::MiniGame).Forget();
        ASSERT_TRUE(host.RunUntil([&] { return scenes.IsLoaded(scene); }, 5.0));
        // The back end is attached for a single frame, the first after the scene is loaded.
        // Waiting longer would let the overlay and the tutorial move on and change the picture.
        render.SetBackend(backend.get());
        host.RunFrames(1);
        // Detached before reading, so nothing draws over the pixels while they are compared.
        render.SetBackend(nullptr);
        ExpectPicture(*backend, scene);
        machine.ChangeState(ApplicationState::MainMenu).Forget();
        // The next game is selected once this scene is gone, so two game scenes never overlap in a
        // picture.
        ASSERT_TRUE(host.RunUntil([&] { return !scenes.IsLoaded(scene); }, 10.0));
    }
}
