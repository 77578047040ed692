#include <SDL_image.h>
#include <gtest/gtest.h>

#include <string>

#include "MapScenario.h"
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

using namespace app;
using namespace app::testing;

// Each of the puzzle and pollination scenes as the child first sees it, drawn by the software back end
// into scene-<Scene>.png in the build folder.
TEST_F(MapScenario, PuzzleAndPollinationScenesAtTheirStart) {

    for (MiniGameNames game : {MiniGameNames::Puzzle, MiniGameNames::Puzzle2, MiniGameNames::PollinationOfFlowers}) {
        std::string scene = SceneOf(game);
        SCOPED_TRACE(scene);
        ASSERT_TRUE(StartGame(game));
        auto backend = engine::RenderBackend::CreateSoftware(960, 540);
        engine::RenderSystem& render = engine::RenderSystem::Current();
        render.SetBackend(backend.get());
        // Past the curtain's opening, before the tutorial's overlay has come in.
        host.RunFor(game == MiniGameNames::Puzzle2 ? 1.2 : 0.05);
        engine::SurfacePtr picture = backend->ReadPixels();
        render.SetBackend(nullptr);
        EXPECT_EQ(IMG_SavePNG(picture.get(), (std::string(BERRYLAND_BUILD_DIR) + "/scene-" + scene + ".png").c_str()), 0);
        ASSERT_TRUE(LeaveForTheMap(game));
    }
}
