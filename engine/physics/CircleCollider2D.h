#pragma once
#include "engine/physics/Collider2D.h"

namespace engine {

// A circle of `radius` about the offset. The object's rotation moves the centre; its scale stretches the
// radius by the larger of |scale x| and |scale y|, so the circle stays round.
class CircleCollider2D : public Collider2D {
public:
    explicit CircleCollider2D(float radius = 0.5f, Vector2 offset = Vector2::Zero());

    float Radius() const { return radius_; }
    void SetRadius(float radius) { radius_ = radius; }

protected:
    void BuildShape(ColliderShape& out, const Matrix2D& world) const override;

private:
    float radius_;
};

}  // namespace engine
