/*
 * Takes a view the whole way from a service request to pixels and compares the result with a
 * committed picture. A sample template stands in for the fixture's bare Settings object, so the
 * service builds it like any other view. A software backend draws the frame and has to be set
 * before that frame runs.
 */
#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>

#include "support/GoldenPicture.h"
#include "ViewFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SurfacePtr.h"
#include "engine/render/TextLabel.h"
#include "BuildPaths.h"

using namespace app;
using namespace app::testing;

namespace {

const char* GoldenPath = BERRYLAND_TEST_DATA_DIR "/app/Views/golden/view.png";

// A view built the way view templates are: a canvas on the Views layer with a dimming backdrop over the
// whole screen, the panel, a title and a button.
engine::GameObject& BuildSampleView(engine::Scene& scene, engine::Transform* parent) {
    engine::GameObject& root = scene.CreateObject("SampleView", parent);
    root.AddComponent<engine::Canvas>().SetSortingLayer("Views");
    // The wait in the test looks for this type, so the root must carry it whatever else the
    // template holds.
    root.AddComponent<SettingsTestView>();
    auto image = [&](const char* name, const char* key, engine::Vector3 at) -> engine::Image& {
        engine::GameObject& o = root.CreateChild(name);
        o.GetTransform().SetLocalPosition(at);
        auto& img = o.AddComponent<engine::Image>(engine::Sprite::Load(key));
        // The sprite's own size is the default; the returned reference lets the backdrop override
        // it.
        img.SetNativeSize();
        return img;
    };
    // Fills the camera's picture exactly: twice the orthographic size 5.4 is 10.8 high, and 10.8 *
    // 960 / 540 is 19.2 wide.
    image("Backdrop", "Views/backdrop", {}).SetSize({19.2f, 10.8f});
    image("Panel", "Views/panel", {});
    image("Button", "Views/button_green", {0, -1.8f, 0});
    image("Icon", "Views/Icons/close", {0, -1.8f, 0});
    engine::GameObject& title = root.CreateChild("Title");
    title.GetTransform().SetLocalPosition({0, 1.6f, 0});
    auto& text = title.AddComponent<engine::TextLabel>("Berryland", 90);
    text.SetSize({8, 1.2f});
    text.SetColor(engine::Color(0.35f, 0.2f, 0.45f));
    return root;
}

struct ViewScreenshotTest : ViewFixture {};

}  // namespace

TEST_F(ViewScreenshotTest, AViewShownByTheServiceMatchesTheCommittedPicture) {
    // Uses the key that the fixture's Settings data names, so this template takes the place of the
    // one registered there.
    engine::TemplateCatalog::Current().Register("Test/Settings", BuildSampleView);
    engine::GameObject& cameraObject = scene.CreateObject("Camera");
    cameraObject.GetTransform().SetPosition({0, 0, -10});
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.SetOrthographicSize(5.4f);
    camera.SetBackgroundColor(engine::Color(0.55f, 0.83f, 0.96f));
    auto backend = engine::RenderBackend::CreateSoftware(960, 540);
    engine::RenderSystem& render = engine::RenderSystem::Current();
    render.SetBackend(backend.get());

    engine::Task<> request = Service().PlayView(ViewNames::Settings);
    WaitForView<SettingsTestView>();
    // The view exists once the wait returns; this frame draws it before the pixels are read.
    host.RunFrames(1);
    engine::SurfacePtr actual = backend->ReadPixels();
    // The render system was given a raw pointer, so it is detached while the local backend still
    // lives.
    render.SetBackend(nullptr);
    testsupport::ExpectGoldenPicture(actual.get(), GoldenPath, "views-golden-actual.png");
}
