/*
 * Builds a box outline by transforming its four local corners one by one, listed in order around
 * the edge; mirroring may reverse the winding, which AddConvex accepts.
 */
#include "engine/physics/BoxCollider2D.h"

#include "engine/physics/ColliderShape.h"

namespace engine {

BoxCollider2D::BoxCollider2D(Vector2 size, Vector2 offset) : size_(size) { SetOffset(offset); }

void BoxCollider2D::BuildShape(ColliderShape& out, const Matrix2D& world) const {
    Vector2 h = size_ * 0.5f;
    Vector2 o = Offset();
    Vector2 corners[4] = {world.TransformPoint({o.x - h.x, o.y - h.y}), world.TransformPoint({o.x + h.x, o.y - h.y}),
                          world.TransformPoint({o.x + h.x, o.y + h.y}), world.TransformPoint({o.x - h.x, o.y + h.y})};
    out.AddConvex(corners, 4);
}

}  // namespace engine
