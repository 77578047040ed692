#pragma once
#include <vector>

#include "engine/physics/Collider2D.h"

namespace engine {

// A simple polygon (convex or concave, either winding, no self-crossing) of local points shifted by the
// offset. It is split into triangles when the points are set; an outline with fewer than three points, or
// one that crosses itself, covers whatever triangles could be cut from it.
class PolygonCollider2D : public Collider2D {
public:
    explicit PolygonCollider2D(std::vector<Vector2> points = {}, Vector2 offset = Vector2::Zero());

    const std::vector<Vector2>& Points() const { return points_; }
    void SetPoints(std::vector<Vector2> points);

protected:
    void BuildShape(ColliderShape& out, const Matrix2D& world) const override;

private:
    std::vector<Vector2> points_;
    std::vector<int> triangles_;  // index triples into points_
};

}  // namespace engine
