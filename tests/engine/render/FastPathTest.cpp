#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <random>

#include "engine/render/DrawList.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Texture.h"
#include "engine/render/UniformBlend.h"

using namespace engine;

namespace {

// A picture with detail in every channel (alpha included, unless `alpha` is given) so that any difference in
// scaling, blending or channel order shows.
std::shared_ptr<Texture> Pattern(int w, int h, int alpha = -1, unsigned seed = 3) {
    auto t = Texture::Create("pattern", w, h);
    std::mt19937 random(seed);
    for (int y = 0; y < h; ++y) {
        auto* row = static_cast<uint8_t*>(t->Surface()->pixels) + y * t->Surface()->pitch;
        for (int x = 0; x < w; ++x) {
            row[4 * x] = static_cast<uint8_t>(x * 255 / w);
            row[4 * x + 1] = static_cast<uint8_t>(random());
            row[4 * x + 2] = static_cast<uint8_t>(y * 255 / h);
            row[4 * x + 3] = alpha < 0 ? static_cast<uint8_t>(random()) : static_cast<uint8_t>(alpha);
        }
    }
    t->MarkChanged();
    return t;
}

std::shared_ptr<Texture> Solid(SDL_Color c) {
    auto t = Texture::Create("solid", 16, 16);
    SDL_FillRect(t->Surface(), nullptr, SDL_MapRGBA(t->Surface()->format, c.r, c.g, c.b, c.a));
    t->MarkChanged();
    return t;
}

::testing::AssertionResult SamePixels(const SDL_Surface& a, const SDL_Surface& b) {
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

// Window pixels, y down: a rectangle of the whole picture.
void Put(DrawList& list, const Texture* t, Rect r, Color c = Color::White()) {
    list.AddRect(t, Matrix2D{1, 0, 0, -1, 0, 0}, Rect{r.x, -r.y - r.height, r.width, r.height}, Rect{0, 0, 1, 1}, c);
}

struct Pictures {
    std::shared_ptr<Texture> ground = Pattern(50, 30, 255, 1);
    std::shared_ptr<Texture> opaque = Pattern(40, 24, 255, 2);
    std::shared_ptr<Texture> seeThrough = Pattern(40, 24, -1, 4);
    std::shared_ptr<Texture> dim = Solid({59, 44, 94, 153});  // a dimming backdrop
};

// Every kind of quad the back end may draw itself, over a varied ground so that the blends meet every
// kind of pixel, in the order the list gives.
void DrawScene(RenderBackend& backend, const Pictures& p) {
    DrawList list;
    list.BeginPass({0, 0, 200, 120}, Color::FromBytes(20, 40, 60));
    Put(list, p.ground.get(), {0, 0, 200, 120});
    Put(list, p.opaque.get(), {10, 10, 70, 45}, Color::FromBytes(200, 120, 60, 255));      // tinted, scaled
    Put(list, p.seeThrough.get(), {60, 20, 90, 50}, Color::FromBytes(255, 255, 255, 140));  // faded, scaled
    Put(list, p.seeThrough.get(), {120, 60, 40, 24}, Color::FromBytes(90, 200, 255, 220));  // tinted, own size
    Put(list, p.opaque.get(), {150, 5, 40, 24}, Color::FromBytes(255, 255, 255, 77));       // faded, own size
    Put(list, p.seeThrough.get(), {140, 30, 40, 24});                                      // own size
    Put(list, p.seeThrough.get(), {100, 95, 50, 40});                                      // scaled
    Put(list, nullptr, {5, 70, 40, 30}, Color::FromBytes(250, 200, 30, 255));               // plain colour
    Put(list, nullptr, {30, 60, 60, 40}, Color::FromBytes(30, 160, 250, 100));              // see-through colour
    Put(list, nullptr, {170, 90, 60, 60}, Color::FromBytes(10, 250, 120, 180));             // past the edge
    Put(list, p.seeThrough.get(), {-20, 80, 70, 60}, Color::FromBytes(255, 180, 180, 200));  // past the edge
    Put(list, p.opaque.get(), {180, -10, 40, 40});                                          // past the edge
    Put(list, p.dim.get(), {-16, -10, 232, 140});                                           // a backdrop
    Put(list, p.dim.get(), {20, 30, 50, 40}, Color::FromBytes(255, 255, 255, 128));         // faded, inside
    Put(list, p.dim.get(), {100, 40, 16, 16}, Color::FromBytes(200, 255, 100, 255));        // tinted, own size
    // One batch of three quads, the middle one turned: the renderer draws it between the others.
    Put(list, p.opaque.get(), {20, 20, 30, 20}, Color::FromBytes(255, 255, 255, 200));
    Vector2 turned[4] = {{70, 70}, {100, 80}, {90, 110}, {60, 100}};
    Vector2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    list.AddQuad(p.opaque.get(), turned, uv, Color::FromBytes(255, 220, 200, 255));
    Put(list, p.opaque.get(), {80, 85, 30, 20}, Color::FromBytes(100, 255, 255, 255));
    // Turned sprites at many angles and sizes, some past the edge, plain, tinted and faded.
    for (int i = 0; i < 24; ++i) {
        float angle = 0.13f + i * 0.61f, cx = 10.0f + (i * 37) % 190, cy = 5.0f + (i * 23) % 115;
        float hw = 6.0f + (i % 5) * 9.3f, hh = 4.0f + (i % 3) * 7.7f, c = std::cos(angle), s = std::sin(angle);
        Vector2 q[4];
        const float sx[4] = {-1, 1, 1, -1}, sy[4] = {-1, -1, 1, 1};
        for (int k = 0; k < 4; ++k) q[k] = {cx + c * sx[k] * hw - s * sy[k] * hh, cy + s * sx[k] * hw + c * sy[k] * hh};
        const Texture* t = i % 2 ? p.seeThrough.get() : p.opaque.get();
        Color tint = i % 3 == 0 ? Color::White() : i % 3 == 1 ? Color::FromBytes(255, 200, 90, 255) : Color::FromBytes(255, 255, 255, 120);
        list.AddQuad(t, q, uv, tint);
    }
    // A camera's smaller viewport: what it cuts is scaled in part, left to the renderer; what lies inside is not.
    list.BeginPass({40, 10, 100, 80}, std::nullopt);
    Put(list, p.seeThrough.get(), {30, 5, 60, 40}, Color::FromBytes(255, 255, 255, 230));
    Put(list, p.seeThrough.get(), {50, 30, 50, 30}, Color::FromBytes(255, 128, 64, 255));
    Put(list, nullptr, {35, 50, 60, 60}, Color::FromBytes(200, 30, 30, 140));
    Put(list, p.dim.get(), {0, 0, 200, 120});
    backend.Draw(list, Color::FromBytes(90, 0, 0));
}

TEST(FastPathTest, TintedPlainAndBackdropQuadsGiveTheRenderersPixelsExactly) {
    Pictures pictures;
    auto reference = RenderBackend::CreateSoftware(200, 120);
    reference->UseScaledCopies(false);
    DrawScene(*reference, pictures);
    SurfacePtr expected = reference->ReadPixels();
    auto own = RenderBackend::CreateSoftware(200, 120);
    for (int round = 0; round < 2; ++round) {
        DrawScene(*own, pictures);
        EXPECT_TRUE(SamePixels(*own->ReadPixels(), *expected)) << "own surface, round " << round;
    }

    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("fast", 0, 0, 200, 120, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    {
        // The window's surface keeps no alpha of its own: it is held to the renderer's own picture in it.
        auto windowed = RenderBackend::CreateSoftwareForWindow(window);
        windowed->UseScaledCopies(false);
        DrawScene(*windowed, pictures);
        SurfacePtr blended = windowed->ReadPixels();
        windowed->UseScaledCopies(true);
        for (int round = 0; round < 2; ++round) {
            DrawScene(*windowed, pictures);
            EXPECT_TRUE(SamePixels(*windowed->ReadPixels(), *blended)) << "window, round " << round;
        }
    }
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

TEST(FastPathTest, OnlyAPictureOfOneColourIsBlendedByTable) {
    auto dim = Solid({59, 44, 94, 153});
    EXPECT_EQ(UniformBlend::UniformPixel(dim->Surface()).has_value(), true);
    auto pattern = Pattern(16, 16, 255);
    EXPECT_FALSE(UniformBlend::UniformPixel(pattern->Surface()));
    // One pixel apart, in the last row.
    auto almost = Solid({59, 44, 94, 153});
    static_cast<uint8_t*>(almost->Surface()->pixels)[15 * almost->Surface()->pitch + 15 * 4 + 3] = 152;
    EXPECT_FALSE(UniformBlend::UniformPixel(almost->Surface()));
}

}  // namespace
