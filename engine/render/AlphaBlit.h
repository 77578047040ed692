#pragma once
#include <SDL.h>

namespace engine {

// Blends an RGBA32 picture by its own alpha onto a 32-bit output (ARGB8888 or RGB888) with the very
// arithmetic of SDL's blitter for that pair of formats, and faster. SDL has changed that arithmetic between
// releases, so the one in use is found when this is made: each known way of blending is tried against SDL
// on a strip of varied pixels, and only one that gives SDL's every pixel is used. When none does,
// Available() is false and the caller leaves the blit to SDL.
class AlphaBlit {
public:
    explicit AlphaBlit(Uint32 outFormat);
    bool Available() const { return formula_ >= 0; }
    // Blends all of `source` at `at` onto `out` within `clip` (itself inside `out`), as SDL_BlitSurface
    // with SDL_BLENDMODE_BLEND and no modulation would.
    void Blit(const SDL_Surface* source, const SDL_Rect& at, SDL_Surface* out, const SDL_Rect& clip) const;

private:
    int formula_ = -1;
    int topByte_ = 0;  // what the top byte of an output word becomes
};

}  // namespace engine
