/*
 * Checks that pictures decoded ahead of use arrive in the texture cache under their keys, with the
 * pixels the cache would have made itself. The tests write pictures below the content root, build
 * a TexturePrefetch from that root and a list of keys, pass the results on with HandTo, and then
 * acquire them from the cache. The prefetch stays a holder of what it handed over, so it has to
 * live until the real users have taken their textures.
 */
#include <cstring>
#include <fstream>
#include <optional>

#include "RenderFixture.h"
#include "engine/render/DrawList.h"
#include "engine/render/TexturePrefetch.h"

using namespace engine;

namespace {

// Reads four bytes in the order red, green, blue, alpha, so the surface must be RGBA32 and the
// point must lie inside it.
Color TexelAt(const Texture& t, int x, int y) {
    const auto* p = static_cast<const uint8_t*>(t.Surface()->pixels) + y * t.Surface()->pitch + x * 4;
    return Color::FromBytes(p[0], p[1], p[2], p[3]);
}

}  // namespace

TEST_F(RenderFixture, PrefetchedPicturesAreTheCachesUntilThePrefetchGoes) {
    std::filesystem::create_directories(dir / "Start" / "Figure");
    WritePng("Start/back", 4, 2,
             [](int x, int) { return x < 2 ? Color::FromBytes(255, 0, 0) : Color::FromBytes(0, 0, 255); });
    WriteSolidPng("Start/Figure/arm", 2, 2, Color::FromBytes(0, 255, 0, 128));
    WriteSolidPng("Elsewhere", 2, 2);
    std::ofstream(dir / "Start" / "notes.txt") << "not a picture";

    // Keys are relative to the content root, use forward slashes and carry no extension. They come
    // sorted, with the capital F ahead of the small b, and the text file is left out. A missing
    // folder gives an empty list, not an exception.
    auto keys = TexturePrefetch::KeysUnder(dir, "Start");
    EXPECT_EQ(keys, (std::vector<std::string>{"Start/Figure/arm", "Start/back"}));
    EXPECT_TRUE(TexturePrefetch::KeysUnder(dir, "Missing").empty());

    auto& cache = TextureCache::Current();
    // The optional lets the test end the prefetch in the middle, while the cache and one of the
    // textures live on.
    std::optional<TexturePrefetch> prefetch;
    prefetch.emplace(dir, keys);
    prefetch->HandTo(cache);
    EXPECT_TRUE(cache.IsLoaded("Start/back"));
    EXPECT_TRUE(cache.IsLoaded("Start/Figure/arm"));
    EXPECT_FALSE(cache.IsLoaded("Elsewhere"));

    auto back = cache.Acquire("Start/back");
    EXPECT_EQ(back->Surface()->format->format, SDL_PIXELFORMAT_RGBA32);
    // The left half is red and the right half blue, so mirrored columns or swapped channels would
    // show up in these two samples.
    EXPECT_EQ(TexelAt(*back, 0, 1), Color::FromBytes(255, 0, 0));
    EXPECT_EQ(TexelAt(*back, 3, 0), Color::FromBytes(0, 0, 255));

    // Only the picture acquired above has another holder, so the other one must leave the cache
    // here.
    prefetch.reset();
    EXPECT_TRUE(cache.IsLoaded("Start/back")) << "a holder keeps it";
    EXPECT_FALSE(cache.IsLoaded("Start/Figure/arm")) << "nothing else held it";
}

TEST_F(RenderFixture, PrefetchedOpaquePicturesHoldTheCachesOwnPixels) {
    // Tall enough to be converted in bands.
    SurfacePtr rgb(SDL_CreateRGBSurfaceWithFormat(0, 37, 1100, 24, SDL_PIXELFORMAT_RGB24));
    // Neighbouring rows differ by 7 in every byte, modulo 256, and repeat only after 256 rows. A
    // band written a few rows too high or too low would therefore not match.
    for (int y = 0; y < rgb->h; ++y) {
        auto* row = static_cast<uint8_t*>(rgb->pixels) + y * rgb->pitch;
        for (int i = 0; i < rgb->w * 3; ++i) row[i] = static_cast<uint8_t>(y * 7 + i * 13);
    }
    ASSERT_EQ(IMG_SavePNG(rgb.get(), (dir / "wide.png").c_str()), 0);
    // Confirms that the file really decodes to three bytes per pixel, since otherwise the
    // conversion to four would not be put to the test.
    SurfacePtr decoded(IMG_Load((dir / "wide.png").c_str()));
    ASSERT_EQ(decoded->format->format, SDL_PIXELFORMAT_RGB24);

    auto& cache = TextureCache::Current();
    TexturePrefetch prefetch(dir, {"wide"});
    prefetch.HandTo(cache);
    auto fetched = cache.Acquire("wide");
    // A second key with an explicit path makes the cache decode the same file by itself. The check
    // that the two differ rules out comparing a texture with itself.
    auto own = cache.Acquire("reference", dir / "wide.png");
    ASSERT_NE(fetched, own);
    const SDL_Surface* a = fetched->Surface();
    const SDL_Surface* b = own->Surface();
    ASSERT_EQ(a->format->format, b->format->format);
    ASSERT_EQ(a->h, b->h);
    // Rows are compared one at a time over their visible width, because the two pitches may differ
    // and padding bytes mean nothing.
    for (int y = 0; y < a->h; ++y) {
        ASSERT_EQ(std::memcmp(static_cast<const uint8_t*>(a->pixels) + y * a->pitch,
                              static_cast<const uint8_t*>(b->pixels) + y * b->pitch, a->w * 4),
                  0)
            << "row " << y;
    }
}

TEST_F(RenderFixture, PrefetchLeavesFailuresToTheCacheAndOtherRootsAlone) {
    WriteSolidPng("good", 2, 2);
    std::ofstream(dir / "broken.png") << "not a png";
    auto& cache = TextureCache::Current();

    // A broken or absent picture does not make the prefetch throw. Its key stays unloaded, and the
    // error comes from the cache when somebody acquires it.
    TexturePrefetch prefetch(dir, {"good", "broken", "absent"});
    prefetch.HandTo(cache);
    EXPECT_TRUE(cache.IsLoaded("good"));
    for (const char* key : {"broken", "absent"}) {
        EXPECT_FALSE(cache.IsLoaded(key));
        try {
            cache.Acquire(key);
            ADD_FAILURE() << key << " loaded";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(key), std::string::npos) << e.what();
        }
    }

    // Pixels decoded for one content root must not stand in for another's.
    WriteSolidPng("other", 2, 2);
    TexturePrefetch other(dir, {"other"});
    // The root changes between building the prefetch and handing it over, so the match has to be
    // checked at the time of HandTo.
    cache.SetContentRoot(dir / "elsewhere");
    other.HandTo(cache);
    EXPECT_FALSE(cache.IsLoaded("other"));
}

// A backdrop (an opaque picture of the reference screen's size) comes with a scaled copy at the size the
// screen is drawn at, which the back end draws from: it must show the picture blending shows.
TEST_F(RenderFixture, PrefetchedBackdropsAreDrawnFromTheirScaledCopies) {
    std::filesystem::create_directories(dir / "Start");
    // The channels follow x, y and both together, wrapping at 256, so a shift in either direction
    // changes the result.
    WritePng("Start/backdrop", 1920, 1080, [](int x, int y) {
        return Color::FromBytes(static_cast<uint8_t>(x * 7), static_cast<uint8_t>(y * 3), static_cast<uint8_t>(x ^ y));
    });
    auto copying = RenderBackend::CreateSoftware(640, 360);
    auto blending = RenderBackend::CreateSoftware(640, 360);
    // This back end scales the full picture as it draws and serves as the reference.
    blending->UseScaledCopies(false);
    auto& cache = TextureCache::Current();
    // The size given is a third of the picture each way and equals the output of both back ends,
    // so the scaled copy is drawn at one pixel to one.
    TexturePrefetch prefetch(dir, {"Start/backdrop"}, SDL_Point{640, 360});
    prefetch.HandTo(cache, copying.get());
    auto backdrop = cache.Acquire("Start/backdrop");
    auto draw = [&](RenderBackend& backend) {
        DrawList list;
        list.BeginPass({0, 0, 640, 360}, std::nullopt);
        // The matrix negates y, so the rectangle from -360 to 0 lands on rows 0 to 360 and fills
        // the output exactly.
        list.AddRect(backdrop.get(), Matrix2D{1, 0, 0, -1, 0, 0}, Rect{0, -360, 640, 360}, Rect{0, 0, 1, 1}, Color::White(),
                     false);
        backend.Draw(list);
        return backend.ReadPixels();
    };
    auto a = draw(*copying);
    auto b = draw(*blending);
    // No tolerance is allowed: the two ways of drawing must agree in every byte.
    for (int y = 0; y < 360; ++y) {
        ASSERT_EQ(std::memcmp(static_cast<const uint8_t*>(a->pixels) + y * a->pitch,
                              static_cast<const uint8_t*>(b->pixels) + y * b->pitch, 640 * 4),
                  0)
            << "row " << y;
    }
}
