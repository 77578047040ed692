#pragma once
#include <SDL.h>

namespace engine {

// Draws one triangle of an RGBA32 picture onto a 32-bit output (ARGB8888 or RGB888), blended and tinted by
// one colour, with the pixels SDL's software renderer gives for it: the same whole-pixel corners, coverage
// rule (pixel centres, top-left edges), nearest texel by exact integer division, and blend arithmetic, but
// without its per-pixel format handling and 64-bit divisions. `clip` lies inside `out`.
void BlitTriangle(const SDL_Surface* picture, const SDL_Vertex (&corners)[3], SDL_Color tint, SDL_Surface* out,
                  const SDL_Rect& clip);

}  // namespace engine
