#pragma once
#include <SDL.h>

namespace engine {

// Fills a rectangle of a 32-bit surface (ARGB8888 or RGB888) with a colour blended over what is there, with
// the arithmetic of SDL's software renderer for a blended fill, so the pixels are the ones SDL would draw:
// each channel becomes c * a / 255 + d * (255 - a) / 255 in whole numbers, alpha (where kept) a + d * (255 - a)
// / 255. An opaque colour is a plain fill. The rectangle must lie inside the surface.
void BlendFill(SDL_Surface* surface, const SDL_Rect& rect, SDL_Color color);

}  // namespace engine
