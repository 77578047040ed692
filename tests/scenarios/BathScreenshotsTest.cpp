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

using namespace app;
using namespace app::testing;

// Bath2 as a child plays it, drawn by the software back end once in each of the six phases into
// screenshots/Bath2MiniGame-Phase<n>.png in the build folder; each picture shows a scene, not a flat colour.
TEST_F(MapScenario, BathPhasesOnScreen) {
    GiveFiveWatch giveFive(application);
    std::filesystem::create_directories("screenshots");
    std::set<int> written;
    auto shoot = [&](int phase) {
        auto backend = engine::RenderBackend::CreateSoftware(480, 270);
        auto& render = engine::RenderSystem::Current();
        render.SetBackend(backend.get());
        host.RunFrames(1);
        engine::SurfacePtr shot = engine::ToRgba(backend->ReadPixels().get());
        render.SetBackend(nullptr);
        std::string file = "screenshots/Bath2MiniGame-Phase" + std::to_string(phase) + ".png";
        ASSERT_EQ(IMG_SavePNG(shot.get(), file.c_str()), 0) << file;
        std::set<uint32_t> colours;
        for (int y = 0; y < shot->h; y += 9) {
            auto* row = static_cast<const uint32_t*>(shot->pixels) + y * (shot->pitch / 4);
            for (int x = 0; x < shot->w; x += 9) colours.insert(row[x]);
        }
        EXPECT_GT(colours.size(), 20u) << file;
        written.insert(phase);
    };
    ASSERT_TRUE(StartGame(MiniGameNames::Bath2));
    BathRun run = BathChild(host).Bathe("GreetingsBeaver", [&] { return !giveFive.shown.empty(); }, shoot);
    EXPECT_TRUE(run.reachedReward);
    EXPECT_EQ(written, (std::set<int>{1, 2, 3, 4, 5, 6}));
}
