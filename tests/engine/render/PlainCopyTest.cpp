/*
 * Draws the same rectangle through two software back ends, one left to use plain copies and one
 * told not to, and requires byte-equal pictures. A table of places, sizes, clips, tints and a
 * mirrored case runs for an opaque and a see-through texture. A second test changes a texture's
 * pixels between draws on one back end, calling MarkChanged after each write, and checks that the
 * new colour and then the new transparency reach the output.
 */
#include <cstring>
#include <random>

#include "RenderFixture.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

using namespace engine;

namespace {

// A picture with detail in every channel, so that any difference in scaling or channel order shows.
std::shared_ptr<Texture> Pattern(int w, int h, uint8_t alpha = 255) {
    auto t = Texture::Create("pattern", w, h);
    // The seed is fixed, so two patterns of one size differ only in their alpha.
    std::mt19937 random(3);
    for (int y = 0; y < h; ++y) {
        auto* row = static_cast<uint8_t*>(t->Surface()->pixels) + y * t->Surface()->pitch;
        for (int x = 0; x < w; ++x) {
            // Red is a ramp across and blue a ramp down: at width 64, x runs from 0 to 63 and red
            // from 0 to 251.
            row[4 * x] = static_cast<uint8_t>(x * 255 / w);
            row[4 * x + 1] = static_cast<uint8_t>(random());
            row[4 * x + 2] = static_cast<uint8_t>(y * 255 / h);
            row[4 * x + 3] = alpha;
        }
    }
    // The bytes were written straight into the surface, so the texture is told once the last one
    // is in place.
    t->MarkChanged();
    return t;
}

struct Quad {
    const char* name;
    Rect window;  // where the whole picture goes
    Rect clip;
    Color color = Color::White();
    bool mirrored = false;
};

SurfacePtr DrawOnce(RenderBackend& backend, const Texture& texture, const Quad& q) {
    DrawList list;
    // The pass clears to another colour than the one given to Draw, so the two stay distinct in
    // the output.
    list.BeginPass(q.clip, Color::FromBytes(20, 40, 60));
    float x = q.mirrored ? -q.window.x - q.window.width : q.window.x;
    // The matrix negates y, so the rectangle is given upside down: window y 10 with height 48 goes
    // in as -58 to -10 and comes out as 10 to 58. A mirrored quad has x negated as well: x 20 with
    // width 64 becomes -84 to -20, which a reflection about x = 0 takes back to 20 to 84.
    list.AddRect(&texture, Matrix2D{1, 0, 0, -1, 0, 0}, Rect{x, -q.window.y - q.window.height, q.window.width, q.window.height},
                 Rect{0, 0, 1, 1}, q.color, q.mirrored);
    backend.Draw(list, Color::FromBytes(90, 0, 0));
    return backend.ReadPixels();
}

::testing::AssertionResult SamePixels(const SDL_Surface& a, const SDL_Surface& b) {
    // The bounds come from a, so both pictures must have one size, as outputs of equal back ends
    // do.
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

// The software back end copies opaque rectangles from a copy made at the drawn size instead of blending
// them: whatever the rectangle, the picture must be the one blending gives.
TEST(PlainCopyTest, CopiedRectanglesLookExactlyLikeBlendedOnes) {
    const Rect all{0, 0, 200, 120};
    // The pass that cuts starts at x = 30, taking 10 columns off a rectangle at x = 20; the one
    // partly outside loses 10.5 columns on the left and 8 rows at the bottom.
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
    blending->UsePlainCopies(false);
    for (const auto* texture : {opaque.get(), seeThrough.get()}) {
        for (const auto& q : quads) {
            SCOPED_TRACE(std::string(q.name) + (texture->IsOpaque() ? ", opaque" : ", see-through"));
            // Twice: the second draw reuses the copy.
            for (int round = 0; round < 2; ++round) {
                auto a = DrawOnce(*copying, *texture, q);
                auto b = DrawOnce(*blending, *texture, q);
                ASSERT_TRUE(SamePixels(*a, *b)) << "round " << round;
            }
        }
    }
}

TEST(PlainCopyTest, AChangedPictureIsCopiedAgain) {
    auto texture = Pattern(64, 48);
    auto backend = RenderBackend::CreateSoftware(200, 120);
    Quad q{"shrunk", {0, 0, 32, 24}, {0, 0, 200, 120}};
    // Drawn first so that the back end may already hold a copy of the old pixels when they change.
    auto before = DrawOnce(*backend, *texture, q);
    SDL_FillRect(texture->Surface(), nullptr, SDL_MapRGBA(texture->Surface()->format, 0, 255, 0, 255));
    texture->MarkChanged();
    auto after = DrawOnce(*backend, *texture, q);
    // Pixel (5, 5) is well inside the 32 by 24 rectangle, and the fill is one flat colour, so
    // scaling cannot alter it.
    const uint8_t* p = static_cast<const uint8_t*>(after->pixels) + 5 * after->pitch + 5 * 4;
    EXPECT_EQ(p[0], 0);
    EXPECT_EQ(p[1], 255);
    EXPECT_EQ(p[2], 0);

    // Made see-through, it is blended again.
    SDL_FillRect(texture->Surface(), nullptr, SDL_MapRGBA(texture->Surface()->format, 0, 255, 0, 0));
    texture->MarkChanged();
    EXPECT_FALSE(texture->IsOpaque());
    auto gone = DrawOnce(*backend, *texture, q);
    p = static_cast<const uint8_t*>(gone->pixels) + 5 * gone->pitch + 5 * 4;
    // The fill has red 0, so a red of 20 can only come from what lies beneath it.
    EXPECT_EQ(p[0], 20) << "the pass's clear colour shows through";
}
