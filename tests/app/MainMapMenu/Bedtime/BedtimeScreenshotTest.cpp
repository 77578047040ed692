#include <SDL_image.h>

#include <filesystem>
#include <string>

#include "BuildPaths.h"
#include "app/MainMapMenu/Bedtime/BedtimeFixture.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SurfacePtr.h"

namespace app::testing {
namespace {

using BedtimeScreenshot = BedtimeFixture;

// Draws the frame after `settle` seconds into screenshots/<name>.png in the build folder.
void Shoot(engine::TestHost& host, const std::string& name, double settle) {
    const std::filesystem::path folder = std::filesystem::path(BERRYLAND_BUILD_DIR) / "screenshots";
    std::filesystem::create_directories(folder);
    auto backend = engine::RenderBackend::CreateSoftware(960, 540);
    auto& render = engine::RenderSystem::Current();
    render.SetBackend(backend.get());
    host.RunFor(settle);
    engine::SurfacePtr shot = engine::ToRgba(backend->ReadPixels().get());
    render.SetBackend(nullptr);
    ASSERT_EQ(IMG_SavePNG(shot.get(), (folder / (name + ".png")).c_str()), 0);
}

// The screens' content without the map's illustrations: the character, the closed book, then the open tale.
TEST_F(BedtimeScreenshot, TheHoodScreenAndItsOpenTale) {
    ScrollTo(*hoodScreen);
    Shoot(host, "BedtimeContent", 0.2);
    OpenTale(*hood, *hoodScreen);
    Shoot(host, "BedtimeContentTaleOpen", 6.0);
}

}  // namespace
}  // namespace app::testing
