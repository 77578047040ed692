/*
 * Bounds are mirrored here, while drawing passes the unflipped rectangle plus the flip flags to
 * the draw list.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/scene/GameObject.h"

namespace engine {

Rect SpriteRenderer::LocalRect() const {
    if (!sprite_) return {};
    Rect r = sprite_.LocalBounds();
    // Mirrors the span about the origin: x = -1, width 3 becomes x = -2.
    if (flipX_) r.x = -r.x - r.width;
    if (flipY_) r.y = -r.y - r.height;
    return r;
}

void SpriteRenderer::Emit(DrawList& list, const Matrix2D& toWindow) const {
    if (!sprite_) return;
    list.AddRect(sprite_.GetTexture().get(), toWindow * GetTransform().WorldMatrix(), sprite_.LocalBounds(),
                 sprite_.UvRect(), GetColor(), flipX_, flipY_);
}

}  // namespace engine
