#include "engine/render/ScaledCopy.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/ParallelFor.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {
namespace {

// An RGBA32 word (0xAABBGGRR) as 0xAARRGGBB.
uint32_t RedAndBlueSwapped(uint32_t p) { return (p & 0xff00ff00u) | (p & 0xffu) << 16 | (p >> 16 & 0xffu); }

void SwapRedAndBlue(const uint32_t* in, uint32_t* out, size_t count) {
    for (size_t i = 0; i < count; ++i) out[i] = RedAndBlueSwapped(in[i]);
}

// Where a destination pixel samples its source along one axis: the first of its two source pixels and the
// weight, out of 128, of the second. The positions and weights are those of SDL's bilinear stretch (16.16
// fixed point, pixel centres, 7-bit weights; pixels past the first or last centre take the edge pixel), so
// the copy matches what SDL draws to the bit.
struct Tap {
    int first;
    int weight;
};

std::vector<Tap> Taps(int source, int destination) {
    int step = static_cast<int>((static_cast<uint32_t>(source) << 16) / static_cast<uint32_t>(destination));
    int64_t position = ((static_cast<int64_t>(step) * 0x8000 + 0x8000) >> 16) - 0x8000;
    std::vector<Tap> taps(static_cast<size_t>(destination));
    for (auto& tap : taps) {
        if (position < 0) {
            tap = {0, 0};
        } else if ((position >> 16) > source - 2) {
            tap = {source - 2, 128};
        } else {
            tap = {static_cast<int>(position >> 16), static_cast<int>(position >> 9 & 127)};
        }
        position += step;
    }
    return taps;
}

// One destination row from its two source rows: each channel weighted between the rows, kept at full
// precision, then between the columns, and cut to 8 bits once; written with red and blue swapped if asked.
#if defined(__SSE2__)
template <bool Swap>
void ScaleRow(const uint32_t* upper, const uint32_t* lower, int down, const std::vector<Tap>& columns, uint32_t* out) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i upWeight = _mm_set1_epi16(static_cast<short>(128 - down));
    const __m128i downWeight = _mm_set1_epi16(static_cast<short>(down));
    for (size_t x = 0; x < columns.size(); ++x) {
        const Tap& tap = columns[x];
        // The tap's two neighbouring pixels of each row, as 16-bit channels: (left r g b a, right r g b a).
        __m128i a = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(upper + tap.first)), zero);
        __m128i b = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(lower + tap.first)), zero);
        __m128i rows = _mm_add_epi16(_mm_mullo_epi16(a, upWeight), _mm_mullo_epi16(b, downWeight));
        // (left r, right r, left g, right g, ...) against (128 - weight, weight) pairs.
        __m128i pairs = _mm_unpacklo_epi16(rows, _mm_srli_si128(rows, 8));
        __m128i weights = _mm_set1_epi32(tap.weight << 16 | (128 - tap.weight));
        __m128i sum = _mm_srli_epi32(_mm_madd_epi16(pairs, weights), 14);
        __m128i channels = _mm_packs_epi32(sum, sum);
        if constexpr (Swap) channels = _mm_shufflelo_epi16(channels, _MM_SHUFFLE(3, 0, 1, 2));
        out[x] = static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(channels, channels)));
    }
}
#else
template <bool Swap>
void ScaleRow(const uint32_t* upper, const uint32_t* lower, int down, const std::vector<Tap>& columns, uint32_t* out) {
    auto up = static_cast<uint32_t>(128 - down), d = static_cast<uint32_t>(down);
    for (size_t x = 0; x < columns.size(); ++x) {
        const Tap& tap = columns[x];
        auto right = static_cast<uint32_t>(tap.weight), left = 128 - right;
        uint32_t a0 = upper[tap.first], a1 = upper[tap.first + 1], b0 = lower[tap.first], b1 = lower[tap.first + 1];
        uint32_t word = 0;
        for (int shift = 0; shift < 32; shift += 8) {
            uint32_t v0 = (a0 >> shift & 0xffu) * up + (b0 >> shift & 0xffu) * d;
            uint32_t v1 = (a1 >> shift & 0xffu) * up + (b1 >> shift & 0xffu) * d;
            word |= ((v0 * left + v1 * right) >> 14) << shift;
        }
        out[x] = Swap ? RedAndBlueSwapped(word) : word;
    }
}
#endif

SurfacePtr Wrap(uint32_t* pixels, int width, int height, Uint32 format) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 32, width * 4, format);
    if (!s) throw std::runtime_error(std::string("Cannot wrap pixels: ") + SDL_GetError());
    return SurfacePtr(s);
}

}  // namespace

ScaledCopy::ScaledCopy(int width, int height, Layout layout) : width_(width), height_(height), layout_(layout) {
    if (width < 1 || height < 1 || width > (1 << 14) || height > (1 << 14))
        throw std::runtime_error("Cannot copy a picture at " + std::to_string(width) + "x" + std::to_string(height));
    // Left uninitialised: every word is written below.
    pixels_ = std::make_unique_for_overwrite<uint32_t[]>(static_cast<size_t>(width) * static_cast<size_t>(height));
}

ScaledCopy ScaledCopy::Make(SDL_Surface* rgba, int width, int height, Layout layout, int threads) {
    if (!rgba || rgba->format->format != SDL_PIXELFORMAT_RGBA32) throw std::runtime_error("A scaled copy needs RGBA32 pixels");
    ScaledCopy copy(width, height, layout);
    uint32_t* out = copy.pixels_.get();
    bool swap = layout == Layout::Plain;
    size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
    auto sourceRow = [rgba](int y) {
        return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(rgba->pixels) +
                                                 static_cast<size_t>(y) * rgba->pitch);
    };
    if (rgba->w == width && rgba->h == height) {
        for (int y = 0; y < height; ++y) {
            uint32_t* row = out + static_cast<size_t>(y) * width;
            if (swap) {
                SwapRedAndBlue(sourceRow(y), row, static_cast<size_t>(width));
            } else {
                std::copy_n(sourceRow(y), width, row);
            }
        }
        return copy;
    }
    if (rgba->w < 2 || rgba->h < 2) {
        // Too small for two taps a side: SDL's own stretch, on the RGBA words, swapped afterwards in place.
        SurfacePtr target = Wrap(out, width, height, SDL_PIXELFORMAT_RGBA32);
        if (SDL_SoftStretchLinear(rgba, nullptr, target.get(), nullptr) != 0)
            throw std::runtime_error(std::string("Cannot scale a picture: ") + SDL_GetError());
        if (swap) SwapRedAndBlue(out, out, count);
        return copy;
    }
    std::vector<Tap> columns = Taps(rgba->w, width), rows = Taps(rgba->h, height);
    constexpr int BandRows = 32;
    size_t bands = static_cast<size_t>((height + BandRows - 1) / BandRows);
    // Starting a thread costs about as much as scaling this many pixels.
    constexpr size_t PixelsPerThread = 128 * 1024;
    size_t useful = 1 + count / PixelsPerThread;
    ParallelFor(bands, static_cast<int>(std::min(static_cast<size_t>(std::max(threads, 1)), useful)), [&](size_t b) {
        int y0 = static_cast<int>(b) * BandRows, y1 = std::min(height, y0 + BandRows);
        for (int y = y0; y < y1; ++y) {
            const Tap& tap = rows[static_cast<size_t>(y)];
            const uint32_t* upper = sourceRow(tap.first);
            const uint32_t* lower = sourceRow(tap.first + 1);
            uint32_t* row = out + static_cast<size_t>(y) * width;
            if (swap) {
                ScaleRow<true>(upper, lower, tap.weight, columns, row);
            } else {
                ScaleRow<false>(upper, lower, tap.weight, columns, row);
            }
        }
    });
    return copy;
}

SurfacePtr ScaledCopy::View(Uint32 plainFormat) const {
    if (layout_ == Layout::Rgba) {
        SurfacePtr view = Wrap(pixels_.get(), width_, height_, SDL_PIXELFORMAT_RGBA32);
        SDL_SetSurfaceBlendMode(view.get(), SDL_BLENDMODE_BLEND);
        return view;
    }
    if (!ServesPlainly(plainFormat)) throw std::invalid_argument("A plain copy is not laid out as that format");
    SurfacePtr view = Wrap(pixels_.get(), width_, height_, plainFormat);
    SDL_SetSurfaceBlendMode(view.get(), SDL_BLENDMODE_NONE);
    return view;
}

}  // namespace engine
