/*
 * Draws text by rasterising it to a texture and placing that in the label's rectangle. Drawing and
 * measuring both go through Raster, so the size reported is that of the texture drawn.
 */
#include "engine/render/TextLabel.h"

#include <cmath>

#include "engine/render/DrawList.h"
#include "engine/scene/GameObject.h"

namespace engine {

TextLabel::TextLabel() { SetRaycastTarget(false); }

TextLabel::TextLabel(std::string text, int fontSize) : text_(std::move(text)), fontSize_(fontSize) {
    SetRaycastTarget(false);
}

const std::shared_ptr<Texture>& TextLabel::Raster() const {
    // A width of 0 means no wrapping, so a wrapped label narrower than a pixel still asks for 1.
    // At 100 pixels per unit, 2.5 units wrap at 250.
    int wrapWidth = wrap_ ? std::max(1, static_cast<int>(std::lround(Size().x * TextRaster::PixelsPerUnit))) : 0;
    return raster_.Render(text_, fontSize_, wrapWidth, align_);
}

Vector2 TextLabel::PreferredSize() const {
    auto& t = Raster();
    if (!t) return {};
    return Vector2{static_cast<float>(t->Width()), static_cast<float>(t->Height())} / TextRaster::PixelsPerUnit;
}

Rect AlignInside(Rect area, Vector2 size, HorizontalAlignment h, VerticalAlignment v) {
    // Centred text wider than the area spills equally on both sides: area x -2, width 4 and text
    // width 6 give x = -3.
    float x = h == HorizontalAlignment::Left     ? area.x
              : h == HorizontalAlignment::Center ? area.x + (area.width - size.x) / 2
                                                 : area.x + area.width - size.x;
    // Y grows upward here, so top alignment takes the larger offset.
    float y = v == VerticalAlignment::Bottom   ? area.y
              : v == VerticalAlignment::Middle ? area.y + (area.height - size.y) / 2
                                               : area.y + area.height - size.y;
    return {x, y, size.x, size.y};
}

void TextLabel::Emit(DrawList& list, const Matrix2D& toWindow) const {
    auto& t = Raster();
    // Empty text has no texture to draw.
    if (!t) return;
    Rect place = AlignInside(LocalRect(), PreferredSize(), align_, valign_);
    list.AddRect(t.get(), toWindow * GetTransform().WorldMatrix(), place, Rect{0, 0, 1, 1}, GetColor());
}

}  // namespace engine
