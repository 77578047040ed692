/*
 * Checks a shape's position against a groove's collider and, once a shape is accepted, parents it
 * to the groove's anchor.
 */
#include "MiniGames/Forms/Groove.h"

#include "MiniGames/Forms/Shape.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace app {

bool Groove::IsInside(const Shape& shape, bool checkShapeType) const {
    if (!collider) return false;
    engine::Vector3 p = shape.GetTransform().Position();
    engine::Vector2 point{p.x, p.y};
    engine::Vector2 closest = collider->ClosestPoint(point);
    float dx = closest.x - point.x;
    float dy = closest.y - point.y;
    // The limit applies to the squared distance, so 1e-10 lets through points up to about 0.00001
    // units off the area.
    bool inside = dx * dx + dy * dy < 1e-10f;
    return inside && (!checkShapeType || shape.Type() == shapeType);
}

void Groove::PutShape(Shape& shape) {
    shape.GetTransform().SetParent(&ShapeAnchor().GetTransform(), true);
    isFilled_ = true;
}

}  // namespace app
