/*
 * Ties a component's enabled state to membership in the Physics2D world and rebuilds its outline
 * on demand. Enabling registers it and disabling unregisters it with exit notices, while geometry
 * queries rebuild the shape from the current transform, so they follow an object that has just
 * moved.
 */
#include "engine/physics/Collider2D.h"

#include "engine/core/Runtime.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/GameObject.h"

namespace engine {

Collider2D::Collider2D() : shape_(std::make_unique<ColliderShape>()) {}

// Passes false so that no exit handler is given a collider whose derived part is already
// destroyed.
Collider2D::~Collider2D() {
    // Normally OnDisable has already left the world; this covers teardown paths that skip it.
    if (world_) world_->Unregister(*this, false);
}

const std::string& Collider2D::Tag() const { return GetGameObject().Tag(); }

int Collider2D::Layer() const { return GetGameObject().Layer(); }

void Collider2D::OnEnable() {
    if (!world_ && Runtime::HasCurrent() && !Runtime::Current().ShuttingDown())
        Runtime::Current().Service<Physics2D>().Register(*this);
}

void Collider2D::OnDisable() {
    if (world_) world_->Unregister(*this, true);
}

// The result refers to the collider's single shape, which the next call overwrites.
const ColliderShape& Collider2D::UpdateShape() const {
    shape_->Clear();
    BuildShape(*shape_, GetTransform().WorldMatrix());
    return *shape_;
}

Rect Collider2D::Bounds() const {
    const ColliderShape& s = UpdateShape();
    if (s.Empty()) return Rect::FromCenter(GetTransform().Position().XY(), Vector2::Zero());
    return s.Bounds();
}

bool Collider2D::OverlapPoint(Vector2 worldPoint) const { return Participates() && UpdateShape().Contains(worldPoint); }

Vector2 Collider2D::ClosestPoint(Vector2 worldPoint) const { return UpdateShape().ClosestPoint(worldPoint); }

}  // namespace engine
