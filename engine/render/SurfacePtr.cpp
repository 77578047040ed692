/*
 * Makes RGBA32 surfaces, cleared, uncleared or converted, and hands each to an owning pointer. A
 * failed SDL call becomes an exception carrying SDL's error text.
 */
#include "engine/render/SurfacePtr.h"

#include <stdexcept>
#include <string>

namespace engine {

SurfacePtr CreateRgbaSurface(int width, int height) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) throw std::runtime_error(std::string("Cannot create a surface: ") + SDL_GetError());
    return SurfacePtr(s);
}

SurfacePtr CreateRgbaSurfaceForWriting(int width, int height) {
    // The 16384 limit keeps the arithmetic in range: the pitch is at most 65536 bytes and the
    // whole block 1 GiB.
    if (width < 1 || height < 1 || width > (1 << 14) || height > (1 << 14))
        throw std::runtime_error("Cannot create a surface of " + std::to_string(width) + "x" + std::to_string(height));
    int pitch = width * 4;
    void* pixels = SDL_malloc(static_cast<size_t>(pitch) * static_cast<size_t>(height));
    if (!pixels) throw std::runtime_error("Cannot create a surface: out of memory");
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 32, pitch, SDL_PIXELFORMAT_RGBA32);
    if (!s) {
        // With no surface made, nothing else owns the block yet.
        SDL_free(pixels);
        throw std::runtime_error(std::string("Cannot create a surface: ") + SDL_GetError());
    }
    // Without the flag SDL_FreeSurface frees the pixels with SDL_free, as for a surface SDL allocated.
    s->flags &= ~static_cast<Uint32>(SDL_PREALLOC);
    return SurfacePtr(s);
}

SurfacePtr ToRgba(SDL_Surface* surface) {
    // SDL returns a separate surface even when the source is RGBA32 already; the source stays the
    // caller's to free.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!s) throw std::runtime_error(std::string("Cannot convert a surface: ") + SDL_GetError());
    return SurfacePtr(s);
}

}  // namespace engine
