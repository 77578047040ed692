/*
 * Finds out by trial which of four blending formulas gives the same bytes as SDL's own blit, then
 * blends with that one. The constructor has SDL blit a strip of pseudo-random pixels, then runs
 * each formula with each treatment of the top byte on a copy of the same destination until the
 * results are equal. Blit reuses the pair found, so check Available() before calling it.
 */
#include "engine/render/AlphaBlit.h"

#include <cstdint>
#include <cstring>
#include <random>

#include "engine/render/SurfacePtr.h"

namespace engine {

namespace {

constexpr int FormulaCount = 4;
// The output's top byte is cleared, left as it was, or given the blended alpha.
enum TopByte { Zero, Kept, Alpha };

// One channel: source s over destination d by alpha a.
template <int Formula>
inline uint32_t Channel(int s, int d, int a) {
    if constexpr (Formula == 0) {
        // The division truncates toward zero: s = 0, d = 255, a = 128 gives -128 + 255 = 127.
        return static_cast<uint8_t>((((s - d) * a) / 255) + d);
    } else if constexpr (Formula == 1) {
        // This is s * a + d * (255 - a), at most 65025, so it fits 16 bits. The next line divides
        // it by 255 without a division: s = 0, d = 255, a = 128 gives 32385, then 127.
        auto x = static_cast<uint16_t>((s - d) * a + ((d << 8) - d));
        return static_cast<uint8_t>(((x + 1) + (x >> 8)) >> 8);
    } else {
        // Shifting divides by 256, not 255, so s = 255 over d = 0 at a = 255 gives 254 where the
        // formulas above give 255.
        return static_cast<uint8_t>(d + (((s - d) * a) >> 8));
    }
}

template <int Formula>
inline uint32_t AlphaOf(int a, int d) {
    if constexpr (Formula == 1) {
        // Alpha blends like a colour channel whose source is 255.
        return Channel<1>(255, d, a);
    } else {
        // Example: a = 128 over d = 128 gives 256 - 64 = 192.
        return static_cast<uint8_t>(a + d - (a * d) / 255);
    }
}

// Red and blue side by side in one word, green in another, as SDL's 32-bit blender does it; an opaque pixel
// is copied whole.
inline uint32_t Packed(uint32_t s, uint32_t d) {
    uint32_t alpha = s >> 24;
    if (alpha == 255) return s;
    uint32_t dalpha = d >> 24;
    uint32_t s1 = s & 0xff00ff, d1 = d & 0xff00ff;
    // A negative difference wraps around as unsigned and the mask drops the surplus bits. Green
    // works the same way below: 0 over 255 at alpha 128 ends as 127.
    d1 = (d1 + ((s1 - d1) * alpha >> 8)) & 0xff00ff;
    uint32_t s2 = s & 0xff00, d2 = d & 0xff00;
    d2 = (d2 + ((s2 - d2) * alpha >> 8)) & 0xff00;
    // alpha ^ 0xFF is 255 - alpha. Alpha 128 over 255 gives 128 + 126 = 254.
    dalpha = alpha + ((dalpha * (alpha ^ 0xFF)) >> 8);
    return d1 | d2 | (dalpha << 24);
}

// area is in output coordinates, and (sx, sy) is the source pixel that lands on its top left
// corner. Pitches count bytes, so rows are found through byte pointers before the cast to words.
template <int Formula>
void BlendRows(const SDL_Surface* source, int sx, int sy, SDL_Surface* out, const SDL_Rect& area, int topByte) {
    if constexpr (Formula == 3) {
        for (int y = 0; y < area.h; ++y) {
            const auto* s = static_cast<const uint8_t*>(source->pixels) + static_cast<size_t>(sy + y) * source->pitch + 4 * sx;
            auto* o = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(out->pixels) +
                                                  static_cast<size_t>(area.y + y) * out->pitch) + area.x;
            for (int x = 0; x < area.w; ++x, s += 4) {
                // A transparent pixel leaves the whole word alone, its top byte too, even when
                // topByte is Zero.
                if (s[3] == 0) continue;
                // Reorders the source bytes R, G, B, A into the output's layout, with red in bits
                // 16 to 23.
                uint32_t word = (uint32_t{s[3]} << 24) | (uint32_t{s[0]} << 16) | (uint32_t{s[1]} << 8) | s[2];
                uint32_t p = Packed(word, o[x]);
                o[x] = topByte == Alpha ? p : topByte == Kept ? (p & 0xFFFFFF) | (o[x] & 0xFF000000) : p & 0xFFFFFF;
            }
        }
        return;
    }
    for (int y = 0; y < area.h; ++y) {
        const auto* s = reinterpret_cast<const uint8_t*>(static_cast<const uint8_t*>(source->pixels) +
                                                          static_cast<size_t>(sy + y) * source->pitch) + 4 * sx;
        auto* o = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(out->pixels) +
                                              static_cast<size_t>(area.y + y) * out->pitch) + area.x;
        for (int x = 0; x < area.w; ++x, s += 4) {
            int a = s[3];
            if (a == 0) continue;
            uint32_t d = o[x];
            uint32_t r = Channel<Formula>(s[0], (d >> 16) & 0xFF, a);
            uint32_t g = Channel<Formula>(s[1], (d >> 8) & 0xFF, a);
            uint32_t b = Channel<Formula>(s[2], d & 0xFF, a);
            uint32_t top = topByte == Alpha ? AlphaOf<Formula>(a, d >> 24) : topByte == Kept ? d >> 24 : 0;
            o[x] = (top << 24) | (r << 16) | (g << 8) | b;
        }
    }
}

// Picks the template once per call, so the pixel loops carry no test of the formula.
void Blend(int formula, const SDL_Surface* source, int sx, int sy, SDL_Surface* out, const SDL_Rect& area, int topByte) {
    switch (formula) {
        case 0: BlendRows<0>(source, sx, sy, out, area, topByte); break;
        case 1: BlendRows<1>(source, sx, sy, out, area, topByte); break;
        case 3: BlendRows<3>(source, sx, sy, out, area, topByte); break;
        default: BlendRows<2>(source, sx, sy, out, area, topByte); break;
    }
}

}  // namespace

AlphaBlit::AlphaBlit(Uint32 outFormat) {
    if (outFormat != SDL_PIXELFORMAT_ARGB8888 && outFormat != SDL_PIXELFORMAT_RGB888) return;
    // Every alpha against every destination value, with varied colours.
    constexpr int W = 256, H = 64;
    SurfacePtr source(SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_RGBA32));
    SurfacePtr expected(SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, outFormat));
    if (!source || !expected) return;
    // A fixed seed gives the same strip on every run.
    std::mt19937 random(11);
    for (int y = 0; y < H; ++y) {
        auto* s = static_cast<uint8_t*>(source->pixels) + y * source->pitch;
        auto* d = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(expected->pixels) + y * expected->pitch);
        for (int x = 0; x < W; ++x) {
            s[4 * x] = static_cast<uint8_t>(random());
            s[4 * x + 1] = static_cast<uint8_t>(random());
            s[4 * x + 2] = static_cast<uint8_t>(random());
            // Each of the first four rows runs through all 256 alphas, starting 64 further on than
            // the row above, so 0 and 255 are sure to be tried.
            s[4 * x + 3] = static_cast<uint8_t>(y < 4 ? (x + y * 64) & 0xFF : random());
            d[x] = static_cast<uint32_t>(random());
        }
    }
    // SDL's blit overwrites expected, so the destination is copied first and every trial starts
    // from that copy.
    SurfacePtr before(SDL_ConvertSurfaceFormat(expected.get(), outFormat, 0));
    if (!before) return;
    SDL_SetSurfaceBlendMode(source.get(), SDL_BLENDMODE_BLEND);
    if (SDL_BlitSurface(source.get(), nullptr, expected.get(), nullptr) != 0) return;
    SDL_Rect all{0, 0, W, H};
    // The first match wins: the break leaves the inner loop and the formula_ test ends this one.
    for (int formula = 0; formula < FormulaCount && formula_ < 0; ++formula) {
        for (int top : {Alpha, Kept, Zero}) {
            SurfacePtr trial(SDL_ConvertSurfaceFormat(before.get(), outFormat, 0));
            if (!trial) return;
            Blend(formula, source.get(), 0, 0, trial.get(), all, top);
            bool same = true;
            for (int y = 0; y < H && same; ++y) {
                // Compares the pixels of a row only, not any padding up to the pitch.
                same = std::memcmp(static_cast<uint8_t*>(trial->pixels) + y * trial->pitch,
                                   static_cast<uint8_t*>(expected->pixels) + y * expected->pitch, 4 * W) == 0;
            }
            if (same) {
                formula_ = formula;
                topByte_ = top;
                break;
            }
        }
    }
}

void AlphaBlit::Blit(const SDL_Surface* source, const SDL_Rect& at, SDL_Surface* out, const SDL_Rect& clip) const {
    SDL_Rect placed{at.x, at.y, source->w, source->h}, area;
    if (!SDL_IntersectRect(&placed, &clip, &area)) return;
    // A picture placed at x = -5 with a clip starting at 0 is read from its column 5.
    Blend(formula_, source, area.x - at.x, area.y - at.y, out, area, topByte_);
}

}  // namespace engine
