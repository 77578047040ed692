/*
 * Builds a circle from the transformed offset and a radius scaled by the larger axis: 0.5 under
 * scale (-3, 2) becomes 1.5.
 */
#include "engine/physics/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/ColliderShape.h"

namespace engine {

CircleCollider2D::CircleCollider2D(float radius, Vector2 offset) : radius_(radius) { SetOffset(offset); }

void CircleCollider2D::BuildShape(ColliderShape& out, const Matrix2D& world) const {
    Vector2 scale = world.LossyScale();
    float s = std::max(std::fabs(scale.x), std::fabs(scale.y));
    out.SetCircle(world.TransformPoint(Offset()), radius_ * s);
}

}  // namespace engine
