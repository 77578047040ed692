/*
 * Blends one colour over a rectangle of 32-bit pixels with red in bits 16 to 23. The colour's
 * share is worked out once and the destination's comes from a table; a fully opaque colour is left
 * to SDL_FillRect. The blending loop does not clip, so rect must lie inside the surface.
 */
#include "engine/render/BlendFill.h"

#include <cstdint>

namespace engine {

void BlendFill(SDL_Surface* surface, const SDL_Rect& rect, SDL_Color color) {
    if (color.a == 0) return;
    if (color.a == 255) {
        SDL_Rect r = rect;
        SDL_FillRect(surface, &r, SDL_MapRGBA(surface->format, color.r, color.g, color.b, 255));
        return;
    }
    const unsigned a = color.a, inva = 255 - a;
    const unsigned r = color.r * a / 255, g = color.g * a / 255, b = color.b * a / 255;
    const bool keepsAlpha = surface->format->format == SDL_PIXELFORMAT_ARGB8888;
    // d * inva / 255 for every d: one table lookup per channel.
    uint8_t kept[256];
    for (unsigned d = 0; d < 256; ++d) kept[d] = static_cast<uint8_t>(d * inva / 255);
    for (int y = rect.y; y < rect.y + rect.h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch);
        for (int x = rect.x; x < rect.x + rect.w; ++x) {
            uint32_t p = row[x];
            // Both shares round down, so a sum never passes 255 or carries into the next channel:
            // white over white at alpha 128 gives 127 + 128.
            uint32_t nr = kept[(p >> 16) & 0xFF] + r, ng = kept[(p >> 8) & 0xFF] + g, nb = kept[p & 0xFF] + b;
            uint32_t na = keepsAlpha ? kept[p >> 24] + a : 0;
            row[x] = (na << 24) | (nr << 16) | (ng << 8) | nb;
        }
    }
}

}  // namespace engine
