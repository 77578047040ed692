#pragma once
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "BuildPaths.h"
#include "engine/render/SurfacePtr.h"

namespace testsupport {

// Compares a drawn picture with a committed one, channel by channel within a small tolerance; on a mismatch
// the drawn picture is written to golden-failures/`failedFile` in the build folder for a look. BERRYLAND_UPDATE_GOLDEN=1 rewrites the committed
// picture instead (and skips the test).
inline void ExpectGoldenPicture(SDL_Surface* actual, const std::string& goldenPath, const std::string& failedFile) {
    if (std::getenv("BERRYLAND_UPDATE_GOLDEN")) {
        ASSERT_EQ(IMG_SavePNG(actual, goldenPath.c_str()), 0);
        GTEST_SKIP() << "golden picture rewritten";
    }
    engine::SurfacePtr loaded(IMG_Load(goldenPath.c_str()));
    ASSERT_TRUE(loaded) << IMG_GetError();
    engine::SurfacePtr golden = engine::ToRgba(loaded.get());
    ASSERT_EQ(golden->w, actual->w);
    ASSERT_EQ(golden->h, actual->h);
    constexpr int Tolerance = 12;
    int worst = 0, bad = 0;
    for (int y = 0; y < golden->h; ++y) {
        auto* g = static_cast<const uint8_t*>(golden->pixels) + y * golden->pitch;
        auto* a = static_cast<const uint8_t*>(actual->pixels) + y * actual->pitch;
        for (int i = 0; i < golden->w * 4; ++i) {
            int d = std::abs(g[i] - a[i]);
            worst = std::max(worst, d);
            bad += d > Tolerance ? 1 : 0;
        }
    }
    std::filesystem::path failed = std::filesystem::path(BERRYLAND_BUILD_DIR) / "golden-failures" / failedFile;
    if (bad > 0) {
        std::error_code ec;
        std::filesystem::create_directories(failed.parent_path(), ec);
        IMG_SavePNG(actual, failed.c_str());
    }
    EXPECT_EQ(bad, 0) << "channels off by more than " << Tolerance << ", worst " << worst
                      << "; the picture drawn is in " << failed.string();
}

}  // namespace testsupport
