#include <SDL_image.h>

#include <filesystem>
#include <string>

#include "BuildPaths.h"
#include "app/MainMapMenu/Bedtime/BedtimeFixture.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SurfacePtr.h"
#include "support/Screenshot.h"

namespace app::testing {
namespace {

using BedtimeScreenshot = BedtimeFixture;

// Draws the frame after `settle` seconds into screenshots/<name>.png in the build folder.
void Shoot(engine::TestHost& host, const std::string& name, double settle) {
    engine::SurfacePtr shot = testsupport::DrawFrames(960, 540, [&] { host.RunFor(settle); });
    testsupport::SaveScreenshot(shot.get(), name);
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
