/*
 * Holds a collider's world outline as Box2D shapes and answers point, overlap, nearest-point and
 * ray queries on it. AddConvex and SetCircle fill a cleared shape and grow one bounding box, which
 * the point and overlap tests use for early rejection. The points are already in world space, so
 * Box2D is handed identity transforms. Once a circle is set, the queries use it and pass over any
 * polygons.
 */
#include "engine/physics/ColliderShape.h"

#include <box2d/b2_distance.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

b2Vec2 ToB2(Vector2 v) { return {v.x, v.y}; }
Vector2 FromB2(b2Vec2 v) { return {v.x, v.y}; }

b2Transform Identity() {
    b2Transform xf;
    xf.SetIdentity();
    return xf;
}

// Below this area a piece would give Box2D unstable normals; such a piece cannot be hit anyway.
constexpr float MinArea = 1e-10f;

// Measures the distance from the polygon to a one-point proxy of zero radius. A cache count of 0
// makes Box2D start afresh instead of from an earlier simplex.
Vector2 ClosestOnPolygon(const b2PolygonShape& poly, b2Vec2 p, float& distance) {
    b2DistanceInput input;
    input.proxyA.Set(&poly, 0);
    input.proxyB.Set(&p, 1, 0.0f);
    input.transformA = Identity();
    input.transformB = Identity();
    input.useRadii = false;
    b2SimplexCache cache;
    cache.count = 0;
    b2DistanceOutput out;
    b2Distance(&out, &cache, &input);
    distance = out.distance;
    return FromB2(out.pointA);
}

}  // namespace

void ColliderShape::Clear() {
    polygons_.clear();
    circle_.reset();
    aabb_ = b2AABB{};
}

// Must run before the new piece is stored: Empty() then marks the first box, which replaces aabb_,
// while later ones are merged into it.
void ColliderShape::Grow(const b2AABB& box) {
    if (Empty()) {
        aabb_ = box;
    } else {
        aabb_.Combine(box);
    }
}

void ColliderShape::AddConvex(const Vector2* points, int count) {
    // Box2D's polygon has a fixed vertex array, so a longer outline is dropped whole, not cut
    // short.
    if (count < 3 || count > b2_maxPolygonVertices) return;
    float twiceArea = 0.0f;
    for (int i = 0; i < count; ++i) {
        const Vector2& a = points[i];
        const Vector2& b = points[(i + 1) % count];
        // Shoelace sum, twice the signed area: (0,0), (1,0), (1,1), (0,1) gives 0 + 1 + 1 + 0 = 2,
        // and the reverse order gives -2.
        twiceArea += a.x * b.y - b.x * a.y;
    }
    if (std::fabs(twiceArea) * 0.5f < MinArea) return;

    // Filled by hand rather than through b2PolygonShape::Set, which welds points closer than Box2D's
    // slop and swaps a collapsed outline for a unit box.
    b2PolygonShape poly;
    poly.m_radius = 0.0f;
    poly.m_count = count;
    b2Vec2 centroid(0.0f, 0.0f);
    for (int i = 0; i < count; ++i) {
        // Box2D expects counter-clockwise vertices, which give a positive sum; other input is read
        // backwards, or the normals below would point inwards.
        int src = twiceArea > 0.0f ? i : count - 1 - i;
        poly.m_vertices[i] = ToB2(points[src]);
        centroid += poly.m_vertices[i];
    }
    poly.m_centroid = (1.0f / static_cast<float>(count)) * centroid;
    b2AABB box;
    box.lowerBound = box.upperBound = poly.m_vertices[0];
    for (int i = 0; i < count; ++i) {
        b2Vec2 edge = poly.m_vertices[(i + 1) % count] - poly.m_vertices[i];
        // Crossing with 1 turns the edge clockwise: (1, 0) gives (0, -1), which points out of a
        // counter-clockwise outline.
        b2Vec2 n = b2Cross(edge, 1.0f);
        n.Normalize();
        poly.m_normals[i] = n;
        box.lowerBound = b2Min(box.lowerBound, poly.m_vertices[i]);
        box.upperBound = b2Max(box.upperBound, poly.m_vertices[i]);
    }
    Grow(box);
    polygons_.push_back(poly);
}

void ColliderShape::SetCircle(Vector2 center, float radius) {
    // The negated test drops a NaN radius along with zero and negative ones.
    if (!(radius > 0.0f)) return;
    b2CircleShape c;
    c.m_p = ToB2(center);
    c.m_radius = radius;
    b2AABB box;
    box.lowerBound = c.m_p - b2Vec2(radius, radius);
    box.upperBound = c.m_p + b2Vec2(radius, radius);
    Grow(box);
    circle_ = c;
}

Rect ColliderShape::Bounds() const { return Rect::FromMinMax(FromB2(aabb_.lowerBound), FromB2(aabb_.upperBound)); }

bool ColliderShape::Contains(Vector2 p) const {
    b2Vec2 q = ToB2(p);
    if (Empty() || q.x < aabb_.lowerBound.x || q.y < aabb_.lowerBound.y || q.x > aabb_.upperBound.x ||
        q.y > aabb_.upperBound.y)
        return false;
    b2Transform xf = Identity();
    if (circle_) return circle_->TestPoint(xf, q);
    return std::any_of(polygons_.begin(), polygons_.end(), [&](const b2PolygonShape& s) { return s.TestPoint(xf, q); });
}

bool ColliderShape::Overlaps(const ColliderShape& other) const {
    if (Empty() || other.Empty() || !b2TestOverlap(aabb_, other.aabb_)) return false;
    if (circle_ && other.circle_) {
        float r = circle_->m_radius + other.circle_->m_radius;
        // Compares squares to avoid a root: radii 1 and 2 with centres 3 apart give 9 <= 9, so
        // touching counts as overlap.
        return b2DistanceSquared(circle_->m_p, other.circle_->m_p) <= r * r;
    }
    b2Transform xf = Identity();
    auto test = [&](const b2Shape& a) {
        if (other.circle_) return b2TestOverlap(&a, 0, &*other.circle_, 0, xf, xf);
        for (const auto& b : other.polygons_) {
            if (b2TestOverlap(&a, 0, &b, 0, xf, xf)) return true;
        }
        return false;
    };
    if (circle_) return test(*circle_);
    return std::any_of(polygons_.begin(), polygons_.end(), [&](const b2PolygonShape& a) { return test(a); });
}

Vector2 ColliderShape::ClosestPoint(Vector2 p) const {
    if (Empty() || Contains(p)) return p;
    if (circle_) {
        Vector2 c = FromB2(circle_->m_p);
        // Here p is outside the circle, so it differs from the centre and has a direction. Centre
        // (0, 0), radius 2 and p (5, 0) give (2, 0).
        return c + (p - c).Normalized() * circle_->m_radius;
    }
    Vector2 best = p;
    float bestDistance = std::numeric_limits<float>::max();
    for (const auto& poly : polygons_) {
        float d = 0.0f;
        Vector2 q = ClosestOnPolygon(poly, ToB2(p), d);
        if (d < bestDistance) {
            bestDistance = d;
            best = q;
        }
    }
    return best;
}

std::optional<ColliderShape::RayHit> ColliderShape::RayCast(Vector2 from, Vector2 to) const {
    if (Empty()) return std::nullopt;
    b2RayCastInput input;
    input.p1 = ToB2(from);
    input.p2 = ToB2(to);
    input.maxFraction = 1.0f;
    b2Transform xf = Identity();
    std::optional<RayHit> best;
    // Keeps the smallest fraction, because a ray may enter several pieces of a concave outline.
    // The fractions compare directly since the pieces share one segment.
    auto consider = [&](const b2Shape& s) {
        b2RayCastOutput out;
        if (s.RayCast(&out, input, xf, 0) && (!best || out.fraction < best->fraction))
            best = RayHit{out.fraction, FromB2(out.normal)};
    };
    if (circle_) {
        consider(*circle_);
    } else {
        for (const auto& poly : polygons_) consider(poly);
    }
    return best;
}

}  // namespace engine
