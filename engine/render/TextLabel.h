#pragma once
#include <string>

#include "engine/render/Graphic.h"
#include "engine/render/TextAlignment.h"
#include "engine/render/TextRaster.h"

namespace engine {

// UTF-8 text (Latin and Cyrillic) in the UI font, placed in the graphic's rectangle by its alignment and
// tinted by its colour. The font size is the em in pixels at 100 pixels per world unit (size 50: an em of
// half a unit; a line is somewhat taller). With wrapping on, lines break to fit the rectangle's width; text may overflow it otherwise.
// Labels are not raycast targets unless made so.
class TextLabel : public Graphic {
public:
    TextLabel();
    explicit TextLabel(std::string text, int fontSize = 48);

    const std::string& Text() const { return text_; }
    void SetText(std::string text) { Change(text_, text); }
    int FontSize() const { return fontSize_; }
    void SetFontSize(int size) { fontSize_ = size; }
    HorizontalAlignment Alignment() const { return align_; }
    void SetAlignment(HorizontalAlignment a) { align_ = a; }
    VerticalAlignment VerticalAlign() const { return valign_; }
    void SetVerticalAlignment(VerticalAlignment a) { valign_ = a; }
    bool Wrapping() const { return wrap_; }
    void SetWrapping(bool wrap) { wrap_ = wrap; }

    // The drawn text's size in world units (zero for empty text).
    Vector2 PreferredSize() const;

protected:
    void Emit(DrawList& list, const Matrix2D& toWindow) const override;

private:
    const std::shared_ptr<Texture>& Raster() const;

    std::string text_;
    int fontSize_ = 48;
    HorizontalAlignment align_ = HorizontalAlignment::Center;
    VerticalAlignment valign_ = VerticalAlignment::Middle;
    bool wrap_ = false;
    mutable TextRaster raster_;
};

// Where a block of `size` goes inside `area` for the given alignment (both in the same local space).
Rect AlignInside(Rect area, Vector2 size, HorizontalAlignment h, VerticalAlignment v);

}  // namespace engine
