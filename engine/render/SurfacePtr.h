#pragma once
#include <SDL.h>

#include <memory>

namespace engine {

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
// An owned SDL surface.
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// A new RGBA32 surface (bytes R, G, B, A in memory order); throws std::runtime_error when SDL cannot make it.
SurfacePtr CreateRgbaSurface(int width, int height);
// The same with its pixels not cleared, for a caller that writes every one of them: the memory is then first
// touched, and faulted in, by those writes, on whichever threads make them, instead of all at once here.
SurfacePtr CreateRgbaSurfaceForWriting(int width, int height);
// The surface in RGBA32 (a copy when it is in another format).
SurfacePtr ToRgba(SDL_Surface* surface);

}  // namespace engine
