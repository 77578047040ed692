#pragma once
#include <SDL.h>

#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

// Draws a picture of one colour (a dimming backdrop, an overlay) over a rectangle with the very pixels SDL's
// blitter gives for it, at a table lookup a pixel. Every blend SDL blits works channel by channel, so what a
// source pixel does to each destination value is learnt once by blitting it, with the source's colour and
// alpha modulation and blend mode, over a strip holding every value, and then applied to the rectangle.
class UniformBlend {
public:
    // The value of every pixel of a 32-bit surface, when they are all the same.
    static std::optional<uint32_t> UniformPixel(const SDL_Surface* surface);

    // Draws over `area` of `out` (a 32-bit surface; `area` inside it) what blitting `source`, every pixel of
    // which is `pixel`, would draw there.
    void Blend(SDL_Surface* source, uint32_t pixel, SDL_Surface* out, const SDL_Rect& area);

private:
    struct Tables {
        uint32_t pixel;
        Uint32 sourceFormat, outFormat;
        Uint8 r, g, b, a;
        SDL_BlendMode blend;
        uint8_t channel[4][256];  // by byte of the output's 32-bit word, low to high
    };
    const Tables& TablesFor(SDL_Surface* source, uint32_t pixel, Uint32 outFormat);

    std::vector<Tables> tables_;
};

}  // namespace engine
