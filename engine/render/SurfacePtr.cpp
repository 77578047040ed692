#include "engine/render/SurfacePtr.h"

#include <stdexcept>
#include <string>

namespace engine {

SurfacePtr CreateRgbaSurface(int width, int height) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) throw std::runtime_error(std::string("Cannot create a surface: ") + SDL_GetError());
    return SurfacePtr(s);
}

SurfacePtr ToRgba(SDL_Surface* surface) {
    SDL_Surface* s = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!s) throw std::runtime_error(std::string("Cannot convert a surface: ") + SDL_GetError());
    return SurfacePtr(s);
}

}  // namespace engine
