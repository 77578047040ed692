/*
 * Draws text with SDL_ttf and keeps the last result. Render returns the stored texture when its
 * arguments match those of the previous call and otherwise draws anew, while Advance and
 * LineHeight store nothing and measure with the font FontCache gives for the size.
 */
#include "engine/render/TextRaster.h"

#include <stdexcept>

#include "engine/render/FontCache.h"
#include "engine/render/SdlTtfLibrary.h"

namespace engine {

const std::shared_ptr<Texture>& TextRaster::Render(const std::string& text, int pixelSize, int wrapWidth,
                                                   HorizontalAlignment align) {
    if (valid_ && text == text_ && pixelSize == size_ && wrapWidth == wrap_ && align == align_) return texture_;
    text_ = text;
    size_ = pixelSize;
    wrap_ = wrapWidth;
    align_ = align;
    valid_ = true;
    texture_.reset();
    if (text.empty()) return texture_;
    TTF_Font* font = FontCache::Current().Get(pixelSize);
    // Alignment is a setting of the font, not an argument of the drawing call, so it is set before
    // each drawing in case the font was last used with another one.
    SdlTtf().TTF_SetFontWrappedAlign(font, align == HorizontalAlignment::Left     ? TTF_WRAPPED_ALIGN_LEFT
                                           : align == HorizontalAlignment::Center ? TTF_WRAPPED_ALIGN_CENTER
                                                                                  : TTF_WRAPPED_ALIGN_RIGHT);
    SurfacePtr s(SdlTtf().TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255},
                                                         static_cast<Uint32>(wrapWidth)));
    if (!s) throw std::runtime_error("Cannot draw text '" + text + "': " + TTF_GetError());
    texture_ = Texture::FromSurface("text:" + text, s.get());
    return texture_;
}

int TextRaster::Advance(const std::string& text, size_t bytes, int pixelSize) {
    if (bytes == 0) return 0;
    int w = 0, h = 0;
    // substr stops at the end of the text, so a count beyond it measures the whole text.
    SdlTtf().TTF_SizeUTF8(FontCache::Current().Get(pixelSize), text.substr(0, bytes).c_str(), &w, &h);
    return w;
}

int TextRaster::LineHeight(int pixelSize) { return SdlTtf().TTF_FontHeight(FontCache::Current().Get(pixelSize)); }

}  // namespace engine
