#pragma once
#include <SDL.h>

#include <cstdint>
#include <memory>

#include "engine/render/SurfacePtr.h"

namespace engine {

// A picture's pixels at the size it is drawn at, made ready for a software renderer's output: scaled with
// SDL's bilinear stretch (the scaling SDL's software renderer does when it draws a texture at another size,
// to the bit), so that drawing the copy unscaled gives the very pixels of a scaled draw. An opaque picture
// is laid out as 32-bit words 0xXXRRGGBB, the layout of both output formats it serves, and copied onto the
// output as it is; a see-through one stays RGBA32 and is blended. A copy is made from RGBA32 pixels on any
// thread, in bands on up to `threads` threads (a small picture uses fewer), which are also the threads its
// memory is first touched on.
class ScaledCopy {
public:
    enum class Layout {
        Plain,  // 0xXXRRGGBB words, drawn without blending
        Rgba,   // RGBA32, blended
    };

    // Throws std::runtime_error when the size is out of range or the scaling fails.
    static ScaledCopy Make(SDL_Surface* rgba, int width, int height, Layout layout, int threads = 1);
    // The output formats a plain copy is read as: ARGB8888 and RGB888 (which ignores the top byte).
    static bool ServesPlainly(Uint32 format) {
        return format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_RGB888;
    }

    int Width() const { return width_; }
    int Height() const { return height_; }
    Layout GetLayout() const { return layout_; }
    // A surface over the words for blitting: a plain copy read as `plainFormat` (one that it serves) with no
    // blending, a see-through one as RGBA32 with blending. It does not own them: this copy must outlive it.
    SurfacePtr View(Uint32 plainFormat) const;

private:
    ScaledCopy(int width, int height, Layout layout);

    std::unique_ptr<uint32_t[]> pixels_;
    int width_;
    int height_;
    Layout layout_;
};

}  // namespace engine
