#pragma once
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include "BuildPaths.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SurfacePtr.h"

namespace testsupport {

// Draws the frames that `run` runs with a software back end of `width` x `height` and returns the last one.
inline engine::SurfacePtr DrawFrames(int width, int height, const std::function<void()>& run) {
    auto backend = engine::RenderBackend::CreateSoftware(width, height);
    auto& render = engine::RenderSystem::Current();
    render.SetBackend(backend.get());
    run();
    engine::SurfacePtr shot = engine::ToRgba(backend->ReadPixels().get());
    render.SetBackend(nullptr);
    return shot;
}

// Writes the picture to screenshots/<name>.png in the build folder; a picture that cannot be written fails
// the test.
inline void SaveScreenshot(SDL_Surface* shot, const std::string& name) {
    const auto folder = std::filesystem::path(BERRYLAND_BUILD_DIR) / "screenshots";
    std::filesystem::create_directories(folder);
    const std::string file = (folder / (name + ".png")).string();
    ASSERT_EQ(IMG_SavePNG(shot, file.c_str()), 0) << file;
}

// A picture of a scene rather than of one flat colour: more than 20 colours on a 9-pixel grid.
inline void ExpectAScene(SDL_Surface* shot, const std::string& name) {
    std::set<uint32_t> colours;
    for (int y = 0; y < shot->h; y += 9) {
        auto* row = static_cast<const uint32_t*>(shot->pixels) + y * (shot->pitch / 4);
        for (int x = 0; x < shot->w; x += 9) colours.insert(row[x]);
    }
    EXPECT_GT(colours.size(), 20u) << name;
}

}  // namespace testsupport
