#include <cmath>

#include "RenderFixture.h"
#include "engine/render/Letterbox.h"
#include "engine/render/SpriteRenderer.h"

using namespace engine;

namespace {

struct WindowCase {
    int w, h;
};

class LetterboxedCamera : public RenderFixture, public ::testing::WithParamInterface<WindowCase> {};

void ExpectNear(Vector2 a, Vector2 b, float eps, const char* what) {
    EXPECT_NEAR(a.x, b.x, eps) << what;
    EXPECT_NEAR(a.y, b.y, eps) << what;
}

}  // namespace

TEST_P(LetterboxedCamera, WindowScreenWorldRoundTripsAndLandsOnTheDrawnPixel) {
    auto [w, h] = GetParam();
    Camera& cam = AddCamera({3, -2, -10}, 5);
    cam.SetBackgroundColor(Color::Black());
    UseSoftware(w, h);
    Letterbox box = render.GetLetterbox();

    // The drawn area keeps 16:9, is centred and touches two opposite sides of the window.
    Rect area = box.ScreenArea();
    EXPECT_NEAR(area.width / area.height, 16.0f / 9.0f, 1e-3f);
    EXPECT_NEAR(area.x * 2 + area.width, static_cast<float>(w), 0.5f);
    EXPECT_NEAR(area.y * 2 + area.height, static_cast<float>(h), 0.5f);
    EXPECT_TRUE(std::abs(area.width - w) < 0.5f || std::abs(area.height - h) < 0.5f);

    // The window centre is the camera's position; the drawn area's top-left corner is the view's.
    ExpectNear(cam.ScreenToWorld(box.WindowToScreen({w / 2.0f, h / 2.0f})).XY(), {3, -2}, 1e-3f, "centre");
    ExpectNear(cam.ScreenToWorld(box.WindowToScreen(area.Min())).XY(), {3 - 5 * 16.0f / 9.0f, 3}, 1e-3f, "corner");

    for (Vector2 world : {Vector2{3, -2}, Vector2{-4.5f, 1.25f}, Vector2{10, -6.9f}}) {
        Vector2 screen = cam.WorldToScreen(world);
        ExpectNear(cam.ScreenToWorld(screen).XY(), world, 1e-3f, "world round trip");
        ExpectNear(box.WindowToScreen(box.ScreenToWindow(screen)), screen, 1e-2f, "window round trip");
    }

    // A small red square drawn at a world point covers the window pixel the mapping predicts; bars stay black.
    WriteSolidPng("red", 20, 20, Color(1, 0, 0));
    GameObject& o = scene.CreateObject("dot");
    o.GetTransform().SetPosition({-4.5f, 1.25f, 0});
    o.AddComponent<SpriteRenderer>(Sprite::Load("red"));
    host.RunFrames(1);
    EXPECT_TRUE(SameColor(PixelAtWorld(cam, {-4.5f, 1.25f, 0}), {255, 0, 0, 255}));
    EXPECT_TRUE(SameColor(PixelAtWorld(cam, {-4.5f + 0.5f, 1.25f, 0}), {0, 0, 0, 255}));
}

INSTANTIATE_TEST_SUITE_P(Windows, LetterboxedCamera,
                         ::testing::Values(WindowCase{1920, 1080}, WindowCase{1000, 1000}, WindowCase{2560, 1080},
                                           WindowCase{800, 600}, WindowCase{640, 360}));

TEST_F(RenderFixture, CameraViewportMaskAndDepthDecideWhatEachDraws) {
    WriteSolidPng("white", 100, 100);
    auto sprite = [&](const char* name, Vector2 pos, const char* layer, Color c) {
        GameObject& o = scene.CreateObject(name);
        o.GetTransform().SetPosition({pos, 0});
        auto& r = o.AddComponent<SpriteRenderer>(Sprite::Load("white"));
        r.SetSortingLayer(layer);
        r.SetColor(c);
    };
    sprite("world", {0, 0}, "Default", Color(0, 1, 0));
    sprite("hand", {0, 0}, "HelpHand", Color(0, 0, 1));
    // Created first but deeper: the hand camera draws after the main one and does not clear.
    Camera& handCam = AddCamera();
    handCam.SetDepth(1);
    handCam.SetCullingMask(SortingLayers::Mask({"HelpHand"}));
    handCam.SetClearsBackground(false);
    handCam.SetViewport({0.5f, 0, 0.5f, 1});  // right half of the screen only
    // At the same position as the main camera, its own viewport centre shows the world origin.
    Camera& main = AddCamera();
    main.SetCullingMask(SortingLayers::All & ~SortingLayers::Mask({"HelpHand"}));
    main.SetBackgroundColor(Color(1, 1, 1));
    UseSoftware(480, 270);
    host.RunFrames(1);
    EXPECT_EQ(Camera::Main(), &main);
    // The main camera shows the world sprite at the centre; the hand camera adds the hand at the centre of
    // its half, not at the screen centre.
    EXPECT_TRUE(SameColor(PixelAtScreen({960, 540}), {0, 255, 0, 255})) << Describe(PixelAtScreen({960, 540}));
    EXPECT_TRUE(SameColor(PixelAtScreen({1440, 540}), {0, 0, 255, 255})) << Describe(PixelAtScreen({1440, 540}));
    // Disabling a camera's object stops its drawing.
    handCam.GetGameObject().SetActive(false);
    host.RunFrames(1);
    EXPECT_TRUE(SameColor(PixelAtScreen({1440, 540}), {255, 255, 255, 255}));
}

TEST_F(RenderFixture, MainCameraPrefersTheTagAndIsNullWithoutCameras) {
    EXPECT_EQ(Camera::Main(), nullptr);
    Camera& low = AddCamera();
    low.SetDepth(-1);
    Camera& tagged = AddCamera();
    EXPECT_EQ(Camera::Main(), &low);
    tagged.GetGameObject().SetTag("MainCamera");
    EXPECT_EQ(Camera::Main(), &tagged);
    tagged.SetEnabled(false);
    EXPECT_EQ(Camera::Main(), &low);
}
