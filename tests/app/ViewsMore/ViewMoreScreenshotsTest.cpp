/*
 * Shows one view at a time through the view service, renders it off screen at 480 by 270 and
 * compares the pixels with a stored PNG. A single helper does the whole round: attach a back end,
 * play the view, let it settle, read the pixels, detach, close, compare. Because all pictures
 * share one scene and one test, each round has to leave no view behind for the next.
 */
#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <functional>

#include "support/GoldenPicture.h"
#include "UI/Views/GiveFive/GiveFiveViewData.h"
#include "UI/Views/PopUpView.h"
#include "ViewsMoreFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SurfacePtr.h"
#include "BuildPaths.h"

namespace app::testing {
namespace {

// Each view as the service shows it, once it has come in, drawn by the software back end at a small size
// and compared with its committed picture (BERRYLAND_UPDATE_GOLDEN=1 rewrites them).
struct ViewMoreScreenshotsTest : ViewsMoreFixture {
    // The camera's size and background colour shape the pictures, so a change to either calls for
    // rewriting the committed ones.
    ViewMoreScreenshotsTest() {
        engine::GameObject& cameraObject = scene.CreateObject("Camera");
        cameraObject.GetTransform().SetPosition({0, 0, -10});
        auto& camera = cameraObject.AddComponent<engine::Camera>();
        camera.SetOrthographicSize(5.4f);
        camera.SetBackgroundColor(engine::Color(0.55f, 0.83f, 0.96f));
    }

    // settle is the simulated time in seconds that the view gets to come in before the pixels are
    // read.
    void ExpectPicture(ViewNames view, const std::string& name, double settle = 0.6) {
        SCOPED_TRACE(name);
        const std::string path = std::string(BERRYLAND_TEST_DATA_DIR "/app/ViewsMore/golden/") + name + ".png";
        auto backend = engine::RenderBackend::CreateSoftware(480, 270);
        engine::RenderSystem& render = engine::RenderSystem::Current();
        render.SetBackend(backend.get());
        engine::Task<> request = Service().PlayView(view);
        host.RunFor(settle);
        // The pixels are read while the view is still open. The back end is a local, so it must be
        // detached before this call returns, or the shared render system would keep a dangling
        // pointer.
        engine::SurfacePtr actual = backend->ReadPixels();
        render.SetBackend(nullptr);
        Service().CloseCurrentView().Forget();
        host.RunFor(1.5);
        EXPECT_TRUE(LiveViews<PopUpView>().empty());
        testsupport::ExpectGoldenPicture(actual.get(), path, "views-more-" + name + "-actual.png");
    }
};

TEST_F(ViewMoreScreenshotsTest, EachViewMatchesItsCommittedPicture) {
    ExpectPicture(ViewNames::Settings, "Settings");
    ExpectPicture(ViewNames::Language, "Language");
    ExpectPicture(ViewNames::RateUs, "RateUs");
    // Both characters use the same view name, so the choice has to be made before each showing.
    auto& giveFive = container.Resolve<GiveFiveViewData>();
    giveFive.SelectedCharacter = GiveFiveCharacter::Pomsy;
    ExpectPicture(ViewNames::GiveFive, "GiveFivePomsy", 1.2);
    giveFive.SelectedCharacter = GiveFiveCharacter::Fribo;
    ExpectPicture(ViewNames::GiveFive, "GiveFiveFribo", 1.2);
    ExpectPicture(ViewNames::Continue, "Continue", 1.2);
    ExpectPicture(ViewNames::CartoonPause, "CartoonPause");
    ExpectPicture(ViewNames::EmailSend, "EmailSend");
}

}  // namespace
}  // namespace app::testing
