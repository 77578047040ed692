#pragma once
#include <SDL.h>

#include <cstdint>
#include <memory>

#include "engine/render/SurfacePtr.h"

namespace engine {

// An opaque picture made ready to be copied, not blended, onto a software renderer's output: its pixels at
// the size it is drawn at, scaled with SDL's bilinear stretch (the scaling SDL's software renderer does when
// it draws a texture at another size, to the bit), and stored as 32-bit words 0xXXRRGGBB, the layout of both
// output formats it serves. It is made from RGBA32 pixels on any thread, in bands on up to `threads`
// threads (a small picture uses fewer), which are also the threads its memory is first touched on.
class PlainCopy {
public:
    // Throws std::runtime_error when the size is out of range or the scaling fails.
    static PlainCopy Make(SDL_Surface* rgba, int width, int height, int threads = 1);
    // ARGB8888 and RGB888 (which ignores the top byte).
    static bool Serves(Uint32 format) { return format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_RGB888; }

    int Width() const { return width_; }
    int Height() const { return height_; }
    // A surface over the words read as `format`, one of those served, for blitting (with no blending). It
    // does not own them: this copy must outlive it.
    SurfacePtr View(Uint32 format) const;

private:
    PlainCopy(int width, int height);

    std::unique_ptr<uint32_t[]> pixels_;
    int width_;
    int height_;
};

}  // namespace engine
