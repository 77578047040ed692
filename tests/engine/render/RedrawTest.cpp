/*
 * Checks that the render system draws a frame only when something has changed, and that the output
 * keeps its picture over the frames it skips. Build makes a small scene of sprites, a texture
 * filled by code, UI text, an image with a material and a skeleton, then runs a few frames so that
 * it settles. Drawn runs further frames and returns how far the render system's count moved, and
 * the tests make changes between such calls. Each count therefore relies on the scene being still
 * beforehand.
 */
#include <cstring>
#include <functional>
#include <memory>
#include <string>

#include "RenderFixture.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/TestRig.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/render/Texture.h"
#include "engine/tween/RendererTweens.h"
#include "engine/tween/TransformTweens.h"

using namespace engine;

namespace {

// A small scene of each kind of thing that draws, on the software back end, settled so that its frames
// have stopped being drawn.
struct RedrawScene : RenderFixture {
    // The raw pointers here are null until Build runs and point to components that belong to the
    // scene's objects, so a test calls Build before it touches them.
    Camera* camera = nullptr;
    SpriteRenderer* box = nullptr;
    SpriteRenderer* screen = nullptr;  // shows a picture filled by code, as a video surface does
    // Shared with the sprite on the screen object, so a test can paint new pixels into the picture
    // already on show.
    std::shared_ptr<Texture> frame = Texture::Create("frame", 16, 16);
    TextLabel* label = nullptr;
    // Kept here as well as in the image, so a test can change a value of the material while it is
    // in use.
    std::shared_ptr<Material> blur = std::make_shared<Material>();
    SkeletonAnimation* rig = nullptr;

    void Build() {
        WriteSolidPng("box", 32, 32, Color(0.9f, 0.2f, 0.2f));
        WriteSolidPng("other", 32, 32, Color(0.2f, 0.2f, 0.9f));
        // WritePng makes no folders, so the one in the "Rig/" keys has to exist before the parts
        // are saved.
        std::filesystem::create_directories(dir / "Rig");
        for (const char* part : {"Rig/body", "Rig/arm", "Rig/arm_red", "Rig/arm_closed"})
            WriteSolidPng(part, 20, 20, Color(0.3f, 0.8f, 0.3f));
        camera = &AddCamera({0, 0, -10});
        camera->SetBackgroundColor(Color(0.5f, 0.7f, 0.9f));
        box = &scene.CreateObject("box").AddComponent<SpriteRenderer>(Sprite::Load("box"));
        GameObject& s = scene.CreateObject("screen");
        s.GetTransform().SetPosition({3, 2, 0});
        screen = &s.AddComponent<SpriteRenderer>(Sprite(frame));
        GameObject& ui = scene.CreateObject("Canvas");
        ui.AddComponent<Canvas>();
        GameObject& l = ui.CreateChild("label");
        l.GetTransform().SetLocalPosition({0, 3, 0});
        label = &l.AddComponent<TextLabel>("Berries", 40);
        label->SetSize({6, 1});
        GameObject& b = ui.CreateChild("blur");
        b.GetTransform().SetLocalPosition({-4, -2, 0});
        auto& image = b.AddComponent<Image>();
        image.SetSize({2, 2});
        image.SetColor(Color(1, 1, 1, 0.3f));
        image.SetMaterial(blur);
        GameObject& r = scene.CreateObject("rig");
        r.GetTransform().SetPosition({-3, 1, 0});
        // Scaled down a hundredfold: a length of 100 in the rig is one unit in the scene.
        r.GetTransform().SetLocalScale({0.01f, 0.01f, 1});
        rig = &r.AddComponent<SkeletonAnimation>(anim_test::Rig());
        // The back end comes last, so the first frames already draw the finished scene.
        UseSoftware(320, 180);
        host.RunFrames(3);
    }

    // How many of the next `n` frames were drawn.
    uint64_t Drawn(int n) {
        // Taken as a difference, so frames drawn by Build or by earlier steps do not count.
        uint64_t before = render.FramesDrawn();
        host.RunFrames(n);
        return render.FramesDrawn() - before;
    }
};

TEST_F(RedrawScene, StillFramesAreNotDrawnAndEachChangeDrawsOnce) {
    Build();
    // An assertion that ends the test, as the counts below mean nothing if the scene never rests.
    ASSERT_EQ(Drawn(5), 0u) << "a still scene is not drawn again";
    struct Change {
        const char* what;
        std::function<void()> make;
    };
    // The changes run in this order on one scene, each on top of those before it: the renderer is
    // disabled before it is enabled, and the view is closed by looking up the object opened just
    // before. Moving or removing an entry can break a later one.
    const Change changes[] = {
        {"renderer colour", [&] { box->SetColor(Color(1, 1, 1, 0.5f)); }},
        {"renderer disabled", [&] { box->SetEnabled(false); }},
        {"renderer enabled", [&] { box->SetEnabled(true); }},
        {"sprite", [&] { box->SetSprite(Sprite::Load("other")); }},
        {"sorting order", [&] { box->SetSortingOrder(5); }},
        {"transform", [&] { box->GetTransform().SetLocalPosition({0.5f, 0, 0}); }},
        {"rotation", [&] { box->GetTransform().SetLocalRotation(20); }},
        {"camera moved", [&] { camera->GetTransform().SetPosition({0.25f, 0, -10}); }},
        {"camera zoomed", [&] { camera->SetOrthographicSize(6); }},
        {"camera background", [&] { camera->SetBackgroundColor(Color(0.1f, 0.1f, 0.1f)); }},
        {"material value", [&] { blur->SetFloat(Material::BlurSize, 4); }},
        {"text", [&] { label->SetText("Carrots"); }},
        {"picture pixels (a video frame)", [&] {
             SDL_FillRect(frame->Surface(), nullptr, SDL_MapRGBA(frame->Surface()->format, 200, 100, 0, 255));
             // Painting the surface alone says nothing to the texture; this call is what announces
             // the new pixels.
             frame->MarkChanged();
         }},
        {"view opened", [&] {
             GameObject& v = scene.CreateObject("view");
             v.GetTransform().SetPosition({1, -1, 0});
             v.AddComponent<SpriteRenderer>(Sprite::Load("other"));
         }},
        {"view closed", [&] { scene.Find("view")->SetActive(false); }},
        {"animation pose", [&] { rig->SetToSetupPose(); rig->SetAnimation(0, "wave", false); }},
        {"window exposed", [&] { render.Invalidate(); }},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        c.make();
        // The change must show in the very next frame, not some frames later.
        EXPECT_EQ(Drawn(1), 1u);
        // The wave runs half a second, then holds its last pose.
        Drawn(40);
        EXPECT_EQ(Drawn(3), 0u) << "drawn again with nothing new";
    }
}

TEST_F(RedrawScene, OngoingChangesDrawEveryFrameUntilTheyEnd) {
    Build();
    // The counts below need a quarter of a second to last at least 10 frames and to be over within
    // 20; at 60 frames a second it is 15.
    ColorTo(*box, Color(0.2f, 0.9f, 0.2f), 0.25f);
    EXPECT_EQ(Drawn(10), 10u) << "a running tween";
    Drawn(10);
    EXPECT_EQ(Drawn(3), 0u) << "a finished tween";
    // A loop never settles, so there is no check for stillness after it.
    rig->SetAnimation(0, "walk", true);
    EXPECT_EQ(Drawn(10), 10u) << "a looping animation";
}

TEST_F(RedrawScene, AChangeUndoneWithinTheFrameDrawsOnce) {
    Build();
    // Both values end where they began, yet one draw is expected: setting a new value counts as a
    // change even if it is put back before the frame, and four such calls still cost one frame.
    box->GetTransform().SetLocalPosition({1, 0, 0});
    box->GetTransform().SetLocalPosition({0, 0, 0});
    box->SetColor(Color(0, 0, 0, 1));
    box->SetColor(Color::White());
    EXPECT_EQ(Drawn(1), 1u);
    EXPECT_EQ(Drawn(3), 0u);
    // Setting what is already set is no change.
    box->GetTransform().SetLocalPosition({0, 0, 0});
    box->SetColor(Color::White());
    EXPECT_EQ(Drawn(3), 0u);
}

TEST_F(RedrawScene, TheOutputKeepsThePictureOfSkippedFrames) {
    Build();
    box->GetTransform().SetLocalPosition({-1, -1, 0});
    // The first of these frames draws the move and the rest are skipped, so the pixels read next
    // have outlasted skipped frames.
    host.RunFrames(4);
    SurfacePtr kept = backend->ReadPixels();
    // Forces a fresh draw of the unchanged scene to compare with the kept picture.
    render.Invalidate();
    ASSERT_EQ(Drawn(1), 1u);
    SurfacePtr redrawn = backend->ReadPixels();
    // The comparison reads this many bytes from both surfaces, so the sizes must agree first.
    ASSERT_EQ(kept->h * kept->pitch, redrawn->h * redrawn->pitch);
    EXPECT_EQ(std::memcmp(kept->pixels, redrawn->pixels, static_cast<size_t>(kept->h * kept->pitch)), 0);
    // A new back end gets its first picture at once, and a screenshot always draws.
    auto other = RenderBackend::CreateSoftware(320, 180);
    render.SetBackend(other.get());
    EXPECT_EQ(Drawn(1), 1u);
    render.RequestScreenshot((dir / "shot.png").string());
    EXPECT_EQ(Drawn(1), 1u);
    EXPECT_TRUE(std::filesystem::exists(dir / "shot.png"));
    // The local back end dies when the test body ends, so the render system is pointed back to the
    // fixture's own before that.
    render.SetBackend(backend.get());
}

}  // namespace
