/*
 * Checks the packed picture format in three ways: encoded pixels come back unchanged for several
 * sizes, band heights and thread counts, damaged bytes raise an error, and the texture cache
 * prefers a packed copy to the PNG beside it. Pictures are filled in memory by a per-pixel
 * callback and compared byte by byte. The damage cases edit the encoded bytes at fixed offsets, so
 * they are tied to the layout that Encode writes.
 */
#include <cstring>
#include <fstream>
#include <functional>
#include <random>

#include "RenderFixture.h"
#include "engine/render/PackedPicture.h"

using namespace engine;

namespace {

using Fill = std::function<void(uint8_t* rgba, int x, int y)>;

// Rows are stepped by pitch, since a surface's row may be longer than w * 4 bytes. The callback
// gets the pixel's four bytes and has to set all of them.
SurfacePtr Picture(int w, int h, const Fill& fill) {
    SurfacePtr s = CreateRgbaSurface(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) fill(static_cast<uint8_t*>(s->pixels) + y * s->pitch + x * 4, x, y);
    }
    return s;
}

::testing::AssertionResult SamePixels(const SDL_Surface& a, const SDL_Surface& b) {
    // Sizes must agree before the loops start, because they take their bounds from a alone and
    // would read outside a smaller b.
    if (a.w != b.w || a.h != b.h || a.format->format != b.format->format)
        return ::testing::AssertionFailure() << "sizes or formats differ";
    for (int y = 0; y < a.h; ++y) {
        for (int x = 0; x < a.w; ++x) {
            const uint8_t* p = static_cast<const uint8_t*>(a.pixels) + y * a.pitch + x * 4;
            const uint8_t* q = static_cast<const uint8_t*>(b.pixels) + y * b.pitch + x * 4;
            if (std::memcmp(p, q, 4) != 0) return ::testing::AssertionFailure() << "pixel " << x << "," << y;
        }
    }
    return ::testing::AssertionSuccess();
}

}  // namespace

TEST(PackedPictureTest, DecodesToTheEncodedPixels) {
    // A fixed seed gives the same noise on each run, so a failure can be repeated.
    std::mt19937 random(7);
    auto noise = [&random](uint8_t* p, int, int) {
        for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(random());
    };
    // Flat art: long runs, colours coming back (the index), soft edges (small steps), and alpha.
    auto drawn = [](uint8_t* p, int x, int y) {
        // A circle of radius 20 around (40, 30); the 16 by 9 case lies wholly outside it.
        bool sun = (x - 40) * (x - 40) + (y - 30) * (y - 30) < 400;
        p[0] = sun ? 255 : static_cast<uint8_t>(150 + y / 8);
        p[1] = sun ? 216 : static_cast<uint8_t>(200 + (x % 5));
        p[2] = sun ? 77 : static_cast<uint8_t>(255 - (x + y) % 40);
        p[3] = x % 17 == 0 ? 0 : (x % 13 == 0 ? 128 : 255);
    };
    auto same = [](uint8_t* p, int, int) { p[0] = 0, p[1] = 0, p[2] = 0, p[3] = 255; };
    auto allButTheLast = [](uint8_t* p, int x, int y) {
        // A single alpha of 254 sits in the last pixel of the 40 by 70 case. With 16 rows to a
        // band that is the fifth band, which has only 6 rows, so the opaque flag must take in the
        // last, partial band too.
        p[0] = static_cast<uint8_t>(x), p[1] = static_cast<uint8_t>(y), p[2] = 9, p[3] = x == 39 && y == 69 ? 254 : 255;
    };
    struct Case {
        const char* name;
        int w, h, bandRows;
        Fill fill;
    } cases[] = {
        {"one pixel", 1, 1, 64, noise},
        {"a run longer than one code, the first pixel's colour", 200, 3, 64, same},
        {"noise in all four channels", 33, 29, 8, noise},
        {"drawn art, last band partial", 130, 150, 64, drawn},
        {"a band per row", 16, 9, 1, drawn},
        {"opaque but for the last pixel", 40, 70, 16, allButTheLast},
        {"opaque, several bands", 40, 70, 16, same},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SurfacePtr source = Picture(c.w, c.h, c.fill);
        auto packed = PackedPicture::Encode(*source, c.bandRows);
        // Worked out from the source's alpha bytes, so a new case needs no flag of its own.
        bool expectOpaque = true;
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x) expectOpaque &= static_cast<uint8_t*>(source->pixels)[y * source->pitch + x * 4 + 3] == 255;
        for (int threads : {1, 3}) {
            // Starts as the wrong answer, so a Decode that never writes the flag fails the check
            // below.
            bool opaque = !expectOpaque;
            SurfacePtr back = PackedPicture::Decode(packed, threads, &opaque);
            EXPECT_EQ(back->format->format, SDL_PIXELFORMAT_RGBA32);
            EXPECT_TRUE(SamePixels(*source, *back)) << threads << " threads";
            EXPECT_EQ(opaque, expectOpaque) << threads << " threads";
        }
    }
}

TEST(PackedPictureTest, DamagedDataIsAnErrorNotAPicture) {
    SurfacePtr source = Picture(40, 20, [](uint8_t* p, int x, int y) {
        p[0] = static_cast<uint8_t>(x * 9), p[1] = static_cast<uint8_t>(y * 5), p[2] = 3, p[3] = 255;
    });
    // 20 rows in bands of 8 make three bands, of 8, 8 and 4 rows. The cases below take the band
    // table to start at byte 20 and the band data at byte 32, which is four table bytes a band;
    // another picture size or band height would move those offsets.
    const auto good = PackedPicture::Encode(*source, 8);
    struct Case {
        const char* name;
        std::function<void(std::vector<uint8_t>&)> damage;
    } cases[] = {
        {"empty", [](auto& d) { d.clear(); }},
        {"wrong magic", [](auto& d) { d[0] = 'X'; }},
        {"unknown version", [](auto& d) { d[4] = 9; }},
        {"zero width", [](auto& d) { std::fill(d.begin() + 8, d.begin() + 12, 0); }},
        {"cut in the band table", [](auto& d) { d.resize(22); }},
        {"cut in the last band", [](auto& d) { d.pop_back(); }},
        {"bytes after the last band", [](auto& d) { d.push_back(0); }},
        {"a band too short for its rows", [](auto& d) { d[20] = static_cast<uint8_t>(d[20] - 1), d.pop_back(); }},
        {"taller than its bands", [](auto& d) { d[12] = 100; }},
        {"every code a long run", [](auto& d) { std::fill(d.begin() + 32, d.end(), 0xfd); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto data = good;
        c.damage(data);
        // With two threads asked for, an error met in a band must still reach the caller as a
        // runtime_error.
        EXPECT_THROW(PackedPicture::Decode(data, 2), std::runtime_error);
    }
}

TEST_F(RenderFixture, TheCacheLoadsThePackedCopyWhenThereIsOne) {
    WriteSolidPng("plain", 3, 2, Color::FromBytes(255, 0, 0));
    WriteSolidPng("packed", 3, 2, Color::FromBytes(255, 0, 0));
    // A copy that differs from its PNG shows which one was read.
    SurfacePtr blue = Picture(3, 2, [](uint8_t* p, int, int) { p[0] = 0, p[1] = 0, p[2] = 255, p[3] = 255; });
    // The copy sits beside the PNG in the content root, under the same key with another extension.
    PackedPicture::Save(*blue, dir / "packed.packed");

    auto& cache = TextureCache::Current();
    EXPECT_TRUE(SamePixels(*cache.Acquire("packed")->Surface(), *blue));
    auto plain = cache.Acquire("plain");
    EXPECT_EQ(static_cast<const uint8_t*>(plain->Surface()->pixels)[0], 255);

    std::ofstream(dir / "broken.png") << "not a png";
    // Both files are damaged, so there is no good PNG to fall back on either.
    std::ofstream(dir / "broken.packed") << "not packed";
    try {
        cache.Acquire("broken");
        ADD_FAILURE() << "a damaged copy loaded";
    } catch (const std::runtime_error& e) {
        // The message has to name the key; checking that is why the exception is caught by hand.
        EXPECT_NE(std::string(e.what()).find("broken"), std::string::npos) << e.what();
    }
}
