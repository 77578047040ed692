/*
 * Handles one outline: whether a shape is near enough, how it is seated, and how the outline is
 * emptied. The outline's renderer is enabled while the slot waits and disabled once a shape covers
 * it. Init has to run before the other calls can switch that renderer.
 */
#include "MiniGames/MissingElement/ShapeSlot.h"

#include "MiniGames/Forms/Shape.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace app {

void ShapeSlot::Init() { spriteRenderer_ = GetComponent<engine::SpriteRenderer>(); }

void ShapeSlot::DestroyPlaced() {
    if (!anchor) return;
    for (auto* child : anchor->GetTransform().Children()) {
        // Skips a child already on its way out, then destroys at most one, the first live child.
        if (child->GetGameObject().IsDestroying()) continue;
        child->GetGameObject().Destroy();
        return;
    }
}

void ShapeSlot::Setup() {
    DestroyPlaced();
    if (spriteRenderer_) spriteRenderer_->SetEnabled(true);
}

void ShapeSlot::Clear() {
    DestroyPlaced();
    if (spriteRenderer_) spriteRenderer_->SetEnabled(false);
}

bool ShapeSlot::IsInside(const Shape& shape) const {
    if (!slotCollider) return false;
    engine::Vector3 p = shape.GetTransform().Position();
    engine::Vector2 point{p.x, p.y};
    engine::Vector2 closest = slotCollider->ClosestPoint(point);
    float dx = closest.x - point.x, dy = closest.y - point.y;
    // Compares squared lengths, which avoids a square root. An offset of 0.05 on both axes gives
    // 0.005, below 0.01, and counts as inside; 0.08 on both gives 0.0128 and does not.
    return dx * dx + dy * dy < Tolerance * Tolerance;
}

void ShapeSlot::PutShape(Shape& shape) {
    // Parenting to the anchor is also what lets DestroyPlaced find the shape later.
    if (anchor) {
        shape.GetTransform().SetParent(&anchor->GetTransform(), false);
        shape.GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    }
    if (spriteRenderer_) spriteRenderer_->SetEnabled(false);
    shape.SetSortingOrder(0);
}

}  // namespace app
