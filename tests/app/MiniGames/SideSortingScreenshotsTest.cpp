#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "Application/Application.h"
#include "ApplicationStateMachine/AppStateMachine.h"
#include "Services/ActivitySelecting/MiniGameSelector.h"
#include "app/Fakes/FakePlatform.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SurfacePtr.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestHost.h"

using namespace app;
using namespace app::testing;

namespace {

// Compares the software back end's picture with the committed one (BERRYLAND_UPDATE_GOLDEN=1 rewrites it).
void ExpectPicture(engine::RenderBackend& backend, const std::string& name) {
    const std::string path = std::string(BERRYLAND_TEST_DATA_DIR "/app/MiniGames/golden/") + name + ".png";
    engine::SurfacePtr actual = backend.ReadPixels();
    if (std::getenv("BERRYLAND_UPDATE_GOLDEN")) {
        ASSERT_EQ(IMG_SavePNG(actual.get(), path.c_str()), 0);
        return;
    }
    engine::SurfacePtr loaded(IMG_Load(path.c_str()));
    ASSERT_TRUE(loaded) << IMG_GetError();
    engine::SurfacePtr golden = engine::ToRgba(loaded.get());
    ASSERT_EQ(golden->w, actual->w);
    ASSERT_EQ(golden->h, actual->h);
    constexpr int Tolerance = 12;
    int worst = 0, bad = 0;
    for (int y = 0; y < golden->h; ++y) {
        auto* g = static_cast<uint8_t*>(golden->pixels) + y * golden->pitch;
        auto* a = static_cast<uint8_t*>(actual->pixels) + y * actual->pitch;
        for (int i = 0; i < golden->w * 4; ++i) {
            int d = std::abs(g[i] - a[i]);
            worst = std::max(worst, d);
            bad += d > Tolerance ? 1 : 0;
        }
    }
    const std::string failed = "minigame-" + name + "-actual.png";
    if (bad > 0) IMG_SavePNG(actual.get(), failed.c_str());
    EXPECT_EQ(bad, 0) << "channels off by more than " << Tolerance << ", worst " << worst
                      << "; the picture drawn is in " << failed;
}

}  // namespace

// Each side-sorting scene as the child first sees it, loaded from the map with the built content: the
// places, the tutorial's object at the selecting area and the overlay starting to dim.
TEST(SideSortingScreenshots, EachSceneAtItsStartMatchesItsCommittedPicture) {
    engine::TestHost host;
    ApplicationPorts ports;
    FakePorts fakes = FakePorts::Make(ports);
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
        render.SetBackend(backend.get());
        host.RunFrames(1);
        render.SetBackend(nullptr);
        ExpectPicture(*backend, scene);
        machine.ChangeState(ApplicationState::MainMenu).Forget();
        ASSERT_TRUE(host.RunUntil([&] { return !scenes.IsLoaded(scene); }, 10.0));
    }
}
