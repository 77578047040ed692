#pragma once
#include "engine/physics/Collider2D.h"

namespace engine {

// A rectangle of `size` centred on the offset, in local units; rotation and scale (mirroring included)
// follow the object.
class BoxCollider2D : public Collider2D {
public:
    explicit BoxCollider2D(Vector2 size = Vector2::One(), Vector2 offset = Vector2::Zero());

    Vector2 Size() const { return size_; }
    void SetSize(Vector2 size) { size_ = size; }

protected:
    void BuildShape(ColliderShape& out, const Matrix2D& world) const override;

private:
    Vector2 size_;
};

}  // namespace engine
