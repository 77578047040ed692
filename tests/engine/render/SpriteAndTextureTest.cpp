/*
 * Renders small scenes and checks sprites and images through pixels read back, bounds in world
 * units, and the counts kept by the texture cache and the back end. A test builds its objects,
 * then calls host.RunFrames, and looks at the result after that, since uploads, drawing and
 * visibility notices come with the frame. The numbers rest on a default of 100 texture pixels to a
 * unit and a view 19.2 units wide.
 */
#include "RenderFixture.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteRenderer.h"

using namespace engine;

namespace {

// Bounds come out of float rotation and scaling, so exact equality would fail on rounding. The
// tolerance of 1e-4 units is a hundredth of a pixel at 100 pixels per unit.
void ExpectRect(Rect actual, Rect expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.width, expected.width, 1e-4f);
    EXPECT_NEAR(actual.height, expected.height, 1e-4f);
}

}  // namespace

TEST_F(RenderFixture, TexturesAreSharedByKeyAndFreedWithTheirLastHolder) {
    WriteSolidPng("leaf", 8, 8);
    auto& cache = TextureCache::Current();
    UseSoftware(64, 36);
    AddCamera();
    GameObject& a = scene.CreateObject("a");
    GameObject& b = scene.CreateObject("b");
    a.AddComponent<SpriteRenderer>(Sprite::Load("leaf"));
    b.AddComponent<SpriteRenderer>(Sprite::Load("leaf"));
    EXPECT_EQ(a.GetComponent<SpriteRenderer>()->GetSprite().GetTexture(),
              b.GetComponent<SpriteRenderer>()->GetSprite().GetTexture());
    // Both sprites ask for the same key, so one frame that draws two objects must still end with
    // one loaded texture and one upload.
    host.RunFrames(1);
    EXPECT_EQ(cache.LoadedCount(), 1u);
    EXPECT_EQ(backend->UploadCount(), 1u);

    // The second object still holds the texture, so the key has to stay loaded once the frame has
    // finished the destruction.
    a.Destroy();
    host.RunFrames(1);
    EXPECT_TRUE(cache.IsLoaded("leaf"));
    // An empty sprite lets go of the last reference. The frame that follows gives the back end its
    // chance to drop the upload as well, which is why the upload count is read after it.
    b.GetComponent<SpriteRenderer>()->SetSprite({});
    host.RunFrames(1);
    EXPECT_FALSE(cache.IsLoaded("leaf"));
    EXPECT_EQ(backend->UploadCount(), 0u);
}

TEST_F(RenderFixture, AnUnknownTextureKeyFailsNamingTheKey) {
    try {
        Sprite::Load("no/such/picture");
        FAIL() << "expected a failure";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("'no/such/picture'"), std::string::npos) << e.what();
    }
}

TEST_F(RenderFixture, ChangedPixelsAreUploadedAgain) {
    auto texture = Texture::Create("video", 4, 4);
    SDL_FillRect(texture->Surface(), nullptr, SDL_MapRGBA(texture->Surface()->format, 255, 0, 0, 255));
    // The fill writes straight into the surface memory, so the texture has to be told about it.
    // The second fill below needs its own call, or the frame would go on showing red.
    texture->MarkChanged();
    AddCamera();
    UseSoftware(192, 108);
    GameObject& o = scene.CreateObject("screen");
    auto& image = o.AddComponent<Image>(Sprite(texture));
    image.SetSize({4, 4});
    host.RunFrames(1);
    // This is the middle of the 192 x 108 output. At 10 pixels per unit the 4-unit image covers 40
    // x 40 pixels around it, so the sample is well away from the edges.
    EXPECT_TRUE(SameColor(PixelAt(96, 54), {255, 0, 0, 255}));
    SDL_FillRect(texture->Surface(), nullptr, SDL_MapRGBA(texture->Surface()->format, 0, 0, 255, 255));
    texture->MarkChanged();
    host.RunFrames(1);
    EXPECT_TRUE(SameColor(PixelAt(96, 54), {0, 0, 255, 255})) << Describe(PixelAt(96, 54));
}

TEST_F(RenderFixture, SpriteBoundsFollowPixelsPerUnitPivotTransformAndFlip) {
    WriteSolidPng("plank", 64, 32);
    GameObject& o = scene.CreateObject("plank");
    auto& r = o.AddComponent<SpriteRenderer>(Sprite::Load("plank"));
    EXPECT_NEAR(r.GetSprite().Size().x, 0.64f, 1e-5f);
    // With no scale or pivot given, 64 x 32 pixels become 0.64 x 0.32 units around a central
    // pivot, so the rectangle starts at minus half of each.
    ExpectRect(r.Bounds(), {-0.32f, -0.16f, 0.64f, 0.32f});

    r.SetSprite(Sprite::Load("plank", 32, {0, 0}));  // 2 x 1 units, pivot bottom-left
    o.GetTransform().SetPosition({1, 1, 0});
    ExpectRect(r.Bounds(), {1, 1, 2, 1});
    r.SetFlipX(true);  // mirrored about the origin
    // The flip turns the local range 0 to 2 into -2 to 0 about the pivot. Adding the position 1
    // gives -1 to 1.
    ExpectRect(r.Bounds(), {-1, 1, 2, 1});
    r.SetFlipX(false);
    o.GetTransform().SetLocalRotation(90);
    o.GetTransform().SetLocalScale({2, 1, 1});
    // Scale comes first, then rotation, then position. The 2 x 1 sprite grows to 4 x 1, the
    // quarter turn puts it at x -1 to 0 and y 0 to 4, and the position moves that to x 0 to 1 and
    // y 1 to 5.
    ExpectRect(r.Bounds(), {0, 1, 1, 4});
    EXPECT_EQ(r.GetSprite().Name(), "plank");
    EXPECT_NEAR(Sprite::Load("plank", 100, {0.5f, 0.5f}).GetTexture()->Width(), 64, 0);
    // A sub-rectangle of the texture.
    Sprite part(r.GetSprite().GetTexture(), Rect{16, 0, 16, 32});
    // The size comes from the part, 16 / 100 = 0.16 units, while the UV start is relative to the
    // whole texture, 16 / 64 = 0.25.
    EXPECT_NEAR(part.Size().x, 0.16f, 1e-5f);
    EXPECT_NEAR(part.UvRect().x, 0.25f, 1e-5f);
}

TEST_F(RenderFixture, ColourTintsAndAlphaBlendsOverTheBackground) {
    WriteSolidPng("white", 100, 100);
    Camera& cam = AddCamera();
    cam.SetBackgroundColor(Color(0, 0, 1));
    UseSoftware(192, 108);
    auto& r = scene.CreateObject("s").AddComponent<SpriteRenderer>(Sprite::Load("white"));
    r.SetColor(Color(1, 0, 0, 1));
    // Setting the alpha replaces that one channel and leaves the red set just before it in place.
    r.SetAlpha(0.5f);
    EXPECT_EQ(r.GetColor(), Color(1, 0, 0, 0.5f));
    host.RunFrames(1);
    // Half-transparent red over opaque blue gives about 255 * 0.5 in both channels. The tolerance
    // of 4 leaves room for rounding in the blend.
    EXPECT_TRUE(SameColor(PixelAt(96, 54), {128, 0, 127, 255}, 4)) << Describe(PixelAt(96, 54));
}

namespace {

// One fill setting together with what four sample points must show.
struct FillCase {
    Image::Fill method;
    float amount;
    bool clockwise;
    // Which quadrant centres (top-left, top-right, bottom-left, bottom-right) are filled.
    bool tl, tr, bl, br;
};

class ImageFill : public RenderFixture, public ::testing::WithParamInterface<FillCase> {};

}  // namespace

TEST_P(ImageFill, ShowsOnlyTheFilledPart) {
    const FillCase& c = GetParam();
    Camera& cam = AddCamera();
    cam.SetBackgroundColor(Color::Black());
    UseSoftware(480, 270);
    // No sprite is given, so the green looked for below comes from the image's colour alone.
    auto& image = scene.CreateObject("bar").AddComponent<Image>();
    image.SetSize({4, 4});
    image.SetColor(Color(0, 1, 0));
    image.SetFillMethod(c.method);
    image.SetFillAmount(c.amount);
    image.SetFillClockwise(c.clockwise);
    host.RunFrames(1);
    // The image spans -2 to 2 on both axes, so the points at plus and minus 1 are its quadrant
    // centres, clear of the outer edges.
    auto filled = [&](float x, float y) { return SameColor(PixelAtWorld(cam, {x, y, 0}), {0, 255, 0, 255}); };
    EXPECT_EQ(filled(-1, 1), c.tl);
    EXPECT_EQ(filled(1, 1), c.tr);
    EXPECT_EQ(filled(-1, -1), c.bl);
    EXPECT_EQ(filled(1, -1), c.br);
}

// Horizontal 0.4 fills x from -2 to -0.4, which covers -1 but not 1, and vertical grows the same
// way from the bottom. Radial 0.3 is 108 degrees and reaches the centre at 45 only, or 315 when
// turning the other way; 0.6 is 216 degrees and adds 135; 0.7 is 252 and adds 225. Fill::None
// ignores the amount.
INSTANTIATE_TEST_SUITE_P(Methods, ImageFill,
                         ::testing::Values(FillCase{Image::Fill::None, 0.3f, true, true, true, true, true},
                                           FillCase{Image::Fill::Horizontal, 0.4f, true, true, false, true, false},
                                           FillCase{Image::Fill::Vertical, 0.4f, true, false, false, true, true},
                                           // Clockwise from twelve o'clock: quadrant centres at 45, 135, 225, 315 degrees.
                                           FillCase{Image::Fill::Radial360, 0.3f, true, false, true, false, false},
                                           FillCase{Image::Fill::Radial360, 0.3f, false, true, false, false, false},
                                           FillCase{Image::Fill::Radial360, 0.6f, true, false, true, false, true},
                                           FillCase{Image::Fill::Radial360, 0.7f, true, false, true, true, true},
                                           FillCase{Image::Fill::Horizontal, 0.0f, true, false, false, false, false}));

TEST_F(RenderFixture, VisibilityNoticesFollowTheCamerasThatDrawTheLayer) {
    WriteSolidPng("white", 100, 100);
    Camera& cam = AddCamera();
    GameObject& o = scene.CreateObject("flower");
    auto& r = o.AddComponent<SpriteRenderer>(Sprite::Load("white"));
    std::vector<std::string> notes;
    Subscription on = r.BecameVisible.Subscribe([&] { notes.push_back("visible"); });
    Subscription off = r.BecameInvisible.Subscribe([&] { notes.push_back("invisible"); });
    // Two frames in view must give one notice, because the events report a change and not a state.
    host.RunFrames(2);
    EXPECT_EQ(notes, std::vector<std::string>{"visible"});
    o.GetTransform().SetPosition({20, 0, 0});  // beyond the 9.6-unit half width
    host.RunFrames(1);
    // The sprite is one unit wide, so at x 10 it spans 9.5 to 10.5 and overlaps the view by 0.1. A
    // test of its centre alone would call it hidden.
    o.GetTransform().SetPosition({10, 0, 0});  // its edge is still inside
    host.RunFrames(1);
    // The sprite has not moved, but the one camera no longer draws its layer, and that counts as
    // invisible.
    cam.SetCullingMask(SortingLayers::Mask({"UI"}));
    host.RunFrames(1);
    cam.SetCullingMask(SortingLayers::All);
    host.RunFrames(1);
    // Deactivating the object must raise the notice too, although it is then no longer drawn at
    // all.
    o.SetActive(false);
    host.RunFrames(1);
    EXPECT_EQ(notes, (std::vector<std::string>{"visible", "invisible", "visible", "invisible", "visible", "invisible"}));
    EXPECT_FALSE(r.IsVisible());
}
