/*
 * Checks copies of a picture made at the size it is drawn, both alone and inside the software back
 * end. Some tests draw through one back end that uses scaled copies and one that does not, and
 * require equal bytes. Others compare a copy word by word with SDL's own linear stretch, offer a
 * ready-made copy to a back end, or mix copies with other draws under several clips, in a surface
 * and in a window. Wherever a test paints a texture's surface, it calls MarkChanged before drawing
 * again.
 */
#include <cstring>
#include <random>

#include "RenderFixture.h"
#include "engine/render/DrawList.h"
#include "engine/render/ScaledCopy.h"
#include "engine/render/Texture.h"

using namespace engine;

namespace {

// A picture with detail in every channel, so that any difference in scaling or channel order shows.
std::shared_ptr<Texture> Pattern(int w, int h, uint8_t alpha = 255) {
    auto t = Texture::Create("pattern", w, h);
    // The seed is fixed, so patterns of one size share their noise, and the opaque and see-through
    // ones differ in alpha alone.
    std::mt19937 random(3);
    for (int y = 0; y < h; ++y) {
        auto* row = static_cast<uint8_t*>(t->Surface()->pixels) + y * t->Surface()->pitch;
        for (int x = 0; x < w; ++x) {
            // Integer division keeps the ramp below 255: a width of 4 gives 0, 63, 127 and 191,
            // and a width of 1 gives just 0.
            row[4 * x] = static_cast<uint8_t>(x * 255 / w);
            row[4 * x + 1] = static_cast<uint8_t>(random());
            row[4 * x + 2] = static_cast<uint8_t>(y * 255 / h);
            row[4 * x + 3] = alpha;
        }
    }
    // Called once the pixels are in, since writing through the surface does not tell the texture
    // of the change.
    t->MarkChanged();
    return t;
}

// One case for DrawOnce, in output pixels with y pointing down; the conversion to the draw list's
// coordinates happens there.
struct Quad {
    const char* name;
    Rect window;  // where the whole picture goes
    Rect clip;
    Color color = Color::White();
    bool mirrored = false;
};

SurfacePtr DrawOnce(RenderBackend& backend, const Texture& texture, const Quad& q) {
    DrawList list;
    list.BeginPass(q.clip, Color::FromBytes(20, 40, 60));
    float x = q.mirrored ? -q.window.x - q.window.width : q.window.x;
    // The matrix turns y over, so the top and bottom are negated and swapped here: y 80 with
    // height 48 goes in as -128 to -80 and lands on 80 to 128. For a mirrored quad x is negated
    // too, giving the range that a reflection about x = 0 brings back to the window.
    list.AddRect(&texture, Matrix2D{1, 0, 0, -1, 0, 0}, Rect{x, -q.window.y - q.window.height, q.window.width, q.window.height},
                 Rect{0, 0, 1, 1}, q.color, q.mirrored);
    backend.Draw(list, Color::FromBytes(90, 0, 0));
    return backend.ReadPixels();
}

::testing::AssertionResult SamePixels(const SDL_Surface& a, const SDL_Surface& b) {
    // Only a's size is looked at, so the caller must pass pictures of equal size.
    for (int y = 0; y < a.h; ++y) {
        for (int x = 0; x < a.w; ++x) {
            const uint8_t* p = static_cast<const uint8_t*>(a.pixels) + y * a.pitch + x * 4;
            const uint8_t* q = static_cast<const uint8_t*>(b.pixels) + y * b.pitch + x * 4;
            if (std::memcmp(p, q, 4) != 0)
                return ::testing::AssertionFailure() << "pixel " << x << "," << y << ": " << int(p[0]) << ","
                                                     << int(p[1]) << "," << int(p[2]) << "," << int(p[3]) << " vs "
                                                     << int(q[0]) << "," << int(q[1]) << "," << int(q[2]) << ","
                                                     << int(q[3]);
        }
    }
    return ::testing::AssertionSuccess();
}

}  // namespace

// The software back end draws rectangles from copies made at the drawn size (copied when opaque, blended
// when not) instead of having the renderer scale them: whatever the rectangle, the picture must be the one
// the renderer gives.
TEST(ScaledCopyTest, CopiedRectanglesLookExactlyLikeBlendedOnes) {
    const Rect all{0, 0, 200, 120};
    // The fractions matter: 37.5 by 21.2 or an origin of 20.4 has no whole-pixel answer, so the
    // copying side must round to the very pixels the renderer picks.
    const Quad quads[] = {
        {"at its own size", {20, 10, 64, 48}, all},
        {"at a fractional place", {20.4f, 10.7f, 64, 48}, all},
        {"shrunk", {3.2f, 4.9f, 37.5f, 21.2f}, all},
        {"the whole output, shrunk", {0, 0, 200, 120}, all},
        {"grown", {10, 5, 150.6f, 100.3f}, all},
        {"partly outside the output", {-10.5f, 80, 64, 48}, all},
        {"cut by its pass", {20, 10, 64, 48}, {30, 0, 170, 120}},
        {"faded", {20, 10, 64, 48}, all, Color(1, 1, 1, 0.5f)},
        {"tinted", {20, 10, 64, 48}, all, Color(1, 0.5f, 1, 1)},
        {"mirrored", {20, 10, 64, 48}, all, Color::White(), true},
    };
    auto opaque = Pattern(64, 48);
    auto seeThrough = Pattern(64, 48, 200);
    auto copying = RenderBackend::CreateSoftware(200, 120);
    auto blending = RenderBackend::CreateSoftware(200, 120);
    // This switch is the only difference between the two back ends, which makes this one the
    // reference.
    blending->UseScaledCopies(false);
    for (const auto* texture : {opaque.get(), seeThrough.get()}) {
        for (const auto& q : quads) {
            SCOPED_TRACE(std::string(q.name) + (texture->IsOpaque() ? ", opaque" : ", see-through"));
            // Twice: the second draw reuses the copy.
            for (int round = 0; round < 2; ++round) {
                auto a = DrawOnce(*copying, *texture, q);
                auto b = DrawOnce(*blending, *texture, q);
                // Ends the test at the first mismatch, so a single fault is not reported again for
                // the cases after it.
                ASSERT_TRUE(SamePixels(*a, *b)) << "round " << round;
            }
        }
    }
}

TEST(ScaledCopyTest, AChangedPictureIsCopiedAgain) {
    auto texture = Pattern(64, 48);
    auto backend = RenderBackend::CreateSoftware(200, 120);
    Quad q{"shrunk", {0, 0, 32, 24}, {0, 0, 200, 120}};
    // Gives the back end the chance to keep a copy of the old pixels; without this draw there
    // would be nothing outdated for the next one to reuse.
    auto before = DrawOnce(*backend, *texture, q);
    SDL_FillRect(texture->Surface(), nullptr, SDL_MapRGBA(texture->Surface()->format, 0, 255, 0, 255));
    texture->MarkChanged();
    auto after = DrawOnce(*backend, *texture, q);
    // Row 5, column 5, inside the 32 by 24 rectangle. One flat colour fills the texture, so the
    // result is exact at that point whatever the scaling does.
    const uint8_t* p = static_cast<const uint8_t*>(after->pixels) + 5 * after->pitch + 5 * 4;
    EXPECT_EQ(p[0], 0);
    EXPECT_EQ(p[1], 255);
    EXPECT_EQ(p[2], 0);

    // Made see-through, it is blended: from a new copy, as the old one was made to be copied.
    SDL_FillRect(texture->Surface(), nullptr, SDL_MapRGBA(texture->Surface()->format, 0, 255, 0, 0));
    texture->MarkChanged();
    EXPECT_FALSE(texture->IsOpaque());
    auto gone = DrawOnce(*backend, *texture, q);
    p = static_cast<const uint8_t*>(gone->pixels) + 5 * gone->pitch + 5 * 4;
    EXPECT_EQ(p[0], 20) << "the pass's clear colour shows through";
}

namespace {

// What SDL's own stretch makes of the picture, in the words a copy of the layout holds.
std::vector<uint32_t> SdlStretched(const Texture& texture, int w, int h, ScaledCopy::Layout layout) {
    SurfacePtr out = CreateRgbaSurface(w, h);
    // The null rectangles stretch the whole picture over the whole output. A non-fatal check is
    // used because the fatal kind cannot return from a function that gives back a value.
    EXPECT_EQ(SDL_SoftStretchLinear(texture.Surface(), nullptr, out.get(), nullptr), 0) << SDL_GetError();
    std::vector<uint32_t> words;
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(out->pixels) + y * out->pitch);
        // The plain layout wants red and blue changed over. The first mask keeps alpha and green,
        // red moves up 16 bits and blue comes down 16: on a little-endian machine R 1, G 2, B 3, A
        // 4 reads as 0x04030201 and becomes 0x04010203.
        for (int x = 0; x < w; ++x)
            words.push_back(layout == ScaledCopy::Layout::Rgba ? row[x]
                                                               : (row[x] & 0xff00ff00u) | (row[x] & 0xffu) << 16 |
                                                                     (row[x] >> 16 & 0xffu));
    }
    return words;
}

std::vector<uint32_t> Words(const ScaledCopy& copy) {
    SurfacePtr view = copy.View(SDL_PIXELFORMAT_ARGB8888);
    // The requested format applies to the plain layout alone; a copy in the other layout reports
    // RGBA32 whatever was asked for.
    EXPECT_EQ(view->format->format, copy.GetLayout() == ScaledCopy::Layout::Plain ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_RGBA32);
    std::vector<uint32_t> words;
    for (int y = 0; y < view->h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(view->pixels) + y * view->pitch);
        // Takes w words from each row and leaves out any padding, so word i is the pixel at column
        // i % w and row i / w, in the same order as SdlStretched.
        words.insert(words.end(), row, row + view->w);
    }
    return words;
}

}  // namespace

// A copy scales on its own, in bands on several threads, and must give exactly SDL's stretch.
TEST(ScaledCopyTest, ScalesExactlyAsSdlDoes) {
    struct Size {
        int fromW, fromH, toW, toH;
    };
    // Besides everyday sizes these hold the awkward ones: sources one pixel wide or high, which
    // have no neighbour to mix with, 257 to 256, where the step is barely over one pixel, 300 by
    // 200 down to 7 by 5, and 3 rows stretched to 1000.
    const Size sizes[] = {{64, 48, 64, 48},   {192, 108, 128, 72}, {64, 48, 37, 21},  {64, 48, 150, 100},
                          {300, 200, 7, 5},   {2, 2, 9, 7},        {1, 1, 4, 3},      {1, 40, 3, 90},
                          {257, 129, 256, 128}, {100, 3, 300, 1000}};
    for (const auto& s : sizes) {
        // An alpha below 255 makes a lost or altered alpha byte show up in the comparison.
        auto texture = Pattern(s.fromW, s.fromH, 200);
        // The plain layout runs on one thread and on four against the same expected words, so a
        // seam between bands would show as a difference.
        for (auto [layout, threads] : {std::pair{ScaledCopy::Layout::Plain, 1}, std::pair{ScaledCopy::Layout::Plain, 4},
                                       std::pair{ScaledCopy::Layout::Rgba, 3}}) {
            SCOPED_TRACE(std::to_string(s.fromW) + "x" + std::to_string(s.fromH) + " to " + std::to_string(s.toW) + "x" +
                         std::to_string(s.toH) + (layout == ScaledCopy::Layout::Plain ? " plain" : " RGBA") + " on " +
                         std::to_string(threads) + " threads");
            auto expected = SdlStretched(*texture, s.toW, s.toH, layout);
            auto copy = ScaledCopy::Make(texture->Surface(), s.toW, s.toH, layout, threads);
            ASSERT_EQ(copy.Width(), s.toW);
            ASSERT_EQ(copy.Height(), s.toH);
            auto words = Words(copy);
            // The sizes must agree before the loop indexes both lists.
            ASSERT_EQ(words.size(), expected.size());
            for (size_t i = 0; i < words.size(); ++i)
                ASSERT_EQ(words[i], expected[i]) << "pixel " << i % s.toW << "," << i / s.toW;
        }
    }
    auto texture = Pattern(4, 4);
    // One bad side is enough to be refused: a width of 0 here, and a height of 32768 in the next
    // line.
    EXPECT_THROW(ScaledCopy::Make(texture->Surface(), 0, 4, ScaledCopy::Layout::Plain), std::runtime_error);
    EXPECT_THROW(ScaledCopy::Make(texture->Surface(), 4, 1 << 15, ScaledCopy::Layout::Rgba), std::runtime_error);
}

// A copy offered ahead is what is drawn while it fits: the size drawn, and the texture unchanged.
TEST(ScaledCopyTest, AnOfferedCopyIsDrawnWhileItFits) {
    auto texture = Pattern(64, 48);
    auto other = Pattern(64, 48);
    // Solid blue marks the offered copy. The pattern's blue ramp ends at 47 * 255 / 48 = 249, so a
    // blue of 255 cannot come from the texture itself.
    SDL_FillRect(other->Surface(), nullptr, SDL_MapRGBA(other->Surface()->format, 0, 0, 255, 255));
    other->MarkChanged();
    // At 32 by 24 this quad is exactly the size of the copy offered first.
    Quad q{"shrunk", {0, 0, 32, 24}, {0, 0, 200, 120}};
    auto blueAt = [](const SDL_Surface& s) {
        const uint8_t* p = static_cast<const uint8_t*>(s.pixels) + 5 * s.pitch + 5 * 4;
        return p[0] == 0 && p[1] == 0 && p[2] == 255;
    };

    auto backend = RenderBackend::CreateSoftware(200, 120);
    // The copy is offered for one texture but made from another, so the output tells whether the
    // offer was used or a new copy was made.
    backend->OfferScaledCopy(*texture, ScaledCopy::Make(other->Surface(), 32, 24, ScaledCopy::Layout::Plain));
    EXPECT_TRUE(blueAt(*DrawOnce(*backend, *texture, q))) << "the offered copy is drawn";

    // A new back end, so the fitting copy offered above cannot be the one drawn.
    auto wrongSize = RenderBackend::CreateSoftware(200, 120);
    // One column too wide, 33 against 32, and the offer must be passed over.
    wrongSize->OfferScaledCopy(*texture, ScaledCopy::Make(other->Surface(), 33, 24, ScaledCopy::Layout::Plain));
    EXPECT_FALSE(blueAt(*DrawOnce(*wrongSize, *texture, q)));

    // The offer has to come before MarkChanged: the change then makes it outdated. The pixels were
    // not touched, so the expected picture is still the texture's own.
    backend->OfferScaledCopy(*texture, ScaledCopy::Make(other->Surface(), 32, 24, ScaledCopy::Layout::Plain));
    texture->MarkChanged();
    auto blending = RenderBackend::CreateSoftware(200, 120);
    blending->UseScaledCopies(false);
    EXPECT_TRUE(SamePixels(*DrawOnce(*backend, *texture, q), *DrawOnce(*blending, *texture, q)))
        << "a changed texture is copied afresh";
}

// Copies go straight into the output between what the renderer has queued: the draws around them
// must keep their order and their own clips, into a window's surface as into the back end's own.
TEST(ScaledCopyTest, CopiesKeepTheirPlaceAmongOtherDraws) {
    auto opaque = Pattern(64, 48);
    auto seeThrough = Pattern(64, 48, 160);
    // One list for all back ends, with see-through and opaque draws overlapping, so a copy laid
    // down too early or too late changes the result.
    auto drawAll = [&](RenderBackend& backend) {
        DrawList list;
        list.BeginPass({0, 0, 200, 120}, Color::FromBytes(20, 40, 60));
        // The y ranges are negative because the matrix turns them over: -60 with height 50 covers
        // output rows 10 to 60.
        list.AddRect(seeThrough.get(), Matrix2D{1, 0, 0, -1, 0, 0}, Rect{5, -60, 80, 50}, Rect{0, 0, 1, 1}, Color::White(), false);
        list.AddRect(opaque.get(), Matrix2D{1, 0, 0, -1, 0, 0}, Rect{30, -80, 90, 60}, Rect{0, 0, 1, 1}, Color::White(), false);
        // With no clear colour the pass keeps what is already drawn. Its clip is columns 40 to 100
        // and rows 10 to 70; the opaque rectangle fits inside, while the see-through one covers
        // the whole output and is cut.
        list.BeginPass({40, 10, 60, 60}, std::nullopt);
        list.AddRect(opaque.get(), Matrix2D{1, 0, 0, -1, 0, 0}, Rect{45, -65, 50, 50}, Rect{0, 0, 1, 1}, Color::White(), false);
        list.AddRect(seeThrough.get(), Matrix2D{1, 0, 0, -1, 0, 0}, Rect{0, -120, 200, 120}, Rect{0, 0, 1, 1}, Color::White(), false);
        // Drawn after the clipped pass's last draw has left its clip behind.
        list.BeginPass({0, 0, 200, 120}, std::nullopt);
        // Covers columns 10 to 160 and rows 15 to 105, well past the earlier clip, so a clip left
        // in force would cut it.
        list.AddRect(opaque.get(), Matrix2D{1, 0, 0, -1, 0, 0}, Rect{10, -105, 150, 90}, Rect{0, 0, 1, 1}, Color::White(), false);
        list.AddRect(seeThrough.get(), Matrix2D{1, 0, 0, -1, 0, 0}, Rect{20, -110, 170, 60}, Rect{0, 0, 1, 1}, Color::White(), false);
        backend.Draw(list, Color::FromBytes(90, 0, 0));
        return backend.ReadPixels();
    };
    auto blending = RenderBackend::CreateSoftware(200, 120);
    blending->UseScaledCopies(false);
    auto expected = drawAll(*blending);
    auto own = RenderBackend::CreateSoftware(200, 120);
    EXPECT_TRUE(SamePixels(*drawAll(*own), *expected)) << "own surface";

    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    // Hidden, so the test puts nothing on the screen, and of the size the list was laid out for.
    SDL_Window* window = SDL_CreateWindow("plain", 0, 0, 200, 120, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    {
        // The window's surface has no alpha channel of its own, so it is held to its own blended picture.
        auto windowed = RenderBackend::CreateForWindow(window, false);
        windowed->UseScaledCopies(false);
        // The reference comes from the same windowed back end with copies off; switching them on
        // afterwards leaves nothing else different.
        auto blended = drawAll(*windowed);
        windowed->UseScaledCopies(true);
        for (int round = 0; round < 2; ++round) EXPECT_TRUE(SamePixels(*drawAll(*windowed), *blended)) << "window, round " << round;
    }
    // The block above has ended, so the back end is gone before the window it drew into, and the
    // window before the video subsystem.
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
