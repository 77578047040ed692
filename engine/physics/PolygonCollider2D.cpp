/*
 * Cuts a polygon outline into triangles by ear clipping and hands them, moved to world space, to
 * the shape being built. SetPoints stores the outline and cuts it straight away, so BuildShape
 * only shifts and transforms corners. The triples are indices into the stored points, so the two
 * must change together.
 */
#include "engine/physics/PolygonCollider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/ColliderShape.h"

namespace engine {
namespace {

// Twice the signed area of o, a, b, positive when b lies left of the line from o to a: (0,0),
// (1,0), (0,1) gives 1.
float Cross(Vector2 o, Vector2 a, Vector2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Needs a, b, c counter-clockwise. A point on an edge counts as inside, so a corner touching the
// ear blocks it.
bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    return Cross(a, b, p) >= 0.0f && Cross(b, c, p) >= 0.0f && Cross(c, a, p) >= 0.0f;
}

// Ear clipping: O(n^2) on outlines of a few dozen points, done once per SetPoints.
std::vector<int> Triangulate(const std::vector<Vector2>& pts) {
    std::vector<int> out;
    int n = static_cast<int>(pts.size());
    if (n < 3) return out;
    float twiceArea = 0.0f;
    for (int i = 0; i < n; ++i) twiceArea += pts[i].x * pts[(i + 1) % n].y - pts[(i + 1) % n].x * pts[i].y;
    std::vector<int> ring(n);
    // A clockwise outline is walked backwards, so a positive Cross below means a convex corner
    // either way.
    for (int i = 0; i < n; ++i) ring[i] = twiceArea >= 0.0f ? i : n - 1 - i;  // counter-clockwise
    int guard = 0;
    // Each pass takes one corner off the ring, so a square needs one pass and gives two triangles.
    while (ring.size() > 3 && guard++ < n * n) {
        bool clipped = false;
        int m = static_cast<int>(ring.size());
        for (int i = 0; i < m; ++i) {
            int ia = ring[(i + m - 1) % m], ib = ring[i], ic = ring[(i + 1) % m];
            Vector2 a = pts[ia], b = pts[ib], c = pts[ic];
            if (Cross(a, b, c) <= 0.0f) continue;  // reflex or flat corner
            bool blocked = false;
            for (int j = 0; j < m && !blocked; ++j) {
                int k = ring[j];
                if (k == ia || k == ib || k == ic) continue;
                blocked = InTriangle(pts[k], a, b, c);
            }
            if (blocked) continue;
            out.insert(out.end(), {ia, ib, ic});
            ring.erase(ring.begin() + i);
            clipped = true;
            break;
        }
        if (!clipped) {
            // Flat or self-crossing remainder: drop a corner that cannot form an ear.
            ring.erase(ring.begin());
        }
    }
    if (ring.size() == 3) out.insert(out.end(), {ring[0], ring[1], ring[2]});
    return out;
}

}  // namespace

PolygonCollider2D::PolygonCollider2D(std::vector<Vector2> points, Vector2 offset) {
    SetOffset(offset);
    SetPoints(std::move(points));
}

void PolygonCollider2D::SetPoints(std::vector<Vector2> points) {
    points_ = std::move(points);
    triangles_ = Triangulate(points_);
}

void PolygonCollider2D::BuildShape(ColliderShape& out, const Matrix2D& world) const {
    Vector2 o = Offset();
    // Written as i + 2 < size() because size() - 2 would wrap around on an empty list.
    for (size_t i = 0; i + 2 < triangles_.size(); i += 3) {
        Vector2 tri[3] = {world.TransformPoint(points_[triangles_[i]] + o),
                          world.TransformPoint(points_[triangles_[i + 1]] + o),
                          world.TransformPoint(points_[triangles_[i + 2]] + o)};
        out.AddConvex(tri, 3);
    }
}

}  // namespace engine
