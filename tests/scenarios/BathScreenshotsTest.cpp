#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <set>
#include <string>

#include "BathChild.h"
#include "GiveFiveWatch.h"
#include "MapScenario.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SurfacePtr.h"
#include "support/Screenshot.h"

using namespace app;
using namespace app::testing;

// Bath2 as a child plays it, drawn by the software back end once in each of the six phases into
// screenshots/Bath2MiniGame-Phase<n>.png in the build folder; each picture shows a scene, not a flat colour.
TEST_F(MapScenario, BathPhasesOnScreen) {
    GiveFiveWatch giveFive(application);
    std::set<int> written;
    auto shoot = [&](int phase) {
        engine::SurfacePtr shot = testsupport::DrawFrames(480, 270, [&] { host.RunFrames(1); });
        std::string name = "Bath2MiniGame-Phase" + std::to_string(phase);
        testsupport::SaveScreenshot(shot.get(), name);
        testsupport::ExpectAScene(shot.get(), name);
        written.insert(phase);
    };
    ASSERT_TRUE(StartGame(MiniGameNames::Bath2));
    BathRun run = BathChild(host).Bathe("GreetingsBeaver", [&] { return !giveFive.shown.empty(); }, shoot);
    EXPECT_TRUE(run.reachedReward);
    EXPECT_EQ(written, (std::set<int>{1, 2, 3, 4, 5, 6}));
}
