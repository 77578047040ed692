#pragma once
#include <memory>
#include <string>

#include "engine/render/TextAlignment.h"
#include "engine/render/Texture.h"

namespace engine {

// Turns UTF-8 text into a white texture (tinted when drawn), redrawing only when the text or its layout
// changes. Sizes are pixels at 100 pixels per world unit. A wrap width of 0 breaks lines only at '\n'.
class TextRaster {
public:
    static constexpr float PixelsPerUnit = 100.0f;

    // Null for empty text.
    const std::shared_ptr<Texture>& Render(const std::string& text, int pixelSize, int wrapWidth,
                                           HorizontalAlignment align);
    // Width in pixels of the text's first `bytes` bytes on one line.
    static int Advance(const std::string& text, size_t bytes, int pixelSize);
    static int LineHeight(int pixelSize);

private:
    std::string text_;
    int size_ = 0;
    int wrap_ = 0;
    HorizontalAlignment align_ = HorizontalAlignment::Left;
    bool valid_ = false;
    std::shared_ptr<Texture> texture_;
};

}  // namespace engine
