#pragma once
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_polygon_shape.h>

#include <optional>
#include <vector>

#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"

namespace engine {

// A collider's outline in world space: one circle, or convex polygons (a box is one, a concave outline is
// several). Engine-internal; shapes are built with zero skin so tests are exact, edges counting as inside.
// Degenerate pieces (no area, no radius) are dropped, and a shape left with nothing is Empty.
class ColliderShape {
public:
    struct RayHit {
        float fraction;  // along the given segment, 0..1
        Vector2 normal;
    };

    void Clear();
    // Adds a convex piece given in either winding; ignored when its area is (nearly) zero.
    void AddConvex(const Vector2* points, int count);
    void SetCircle(Vector2 center, float radius);

    bool Empty() const { return !circle_ && polygons_.empty(); }
    const b2AABB& Aabb() const { return aabb_; }
    Rect Bounds() const;

    bool Contains(Vector2 p) const;
    bool Overlaps(const ColliderShape& other) const;
    // The nearest point of the outline, or p itself when p lies inside.
    Vector2 ClosestPoint(Vector2 p) const;
    // The first crossing of the segment from `from` to `to`, entering from outside.
    std::optional<RayHit> RayCast(Vector2 from, Vector2 to) const;

private:
    void Grow(const b2AABB& box);

    std::vector<b2PolygonShape> polygons_;
    std::optional<b2CircleShape> circle_;
    b2AABB aabb_{};
};

}  // namespace engine
