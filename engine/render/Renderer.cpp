/*
 * Computes what the render system sorts and culls by: a renderer's layer, order and world z, and
 * its upright box in world space.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/scene/GameObject.h"

namespace engine {

void Renderer::SetSortingLayer(int index) {
    SortingLayers::NameOf(index);  // validates
    Change(layer_, index);
}

Rect Renderer::Bounds() const {
    const Matrix2D& m = GetTransform().WorldMatrix();
    Rect r = LocalRect();
    Vector2 p[4] = {m.TransformPoint(r.Min()), m.TransformPoint({r.x + r.width, r.y}),
                    m.TransformPoint(r.Max()), m.TransformPoint({r.x, r.y + r.height})};
    // Starts from a real corner, as starting at zero would stretch the box to the origin.
    Vector2 mn = p[0], mx = p[0];
    for (auto& q : p) {
        mn = {std::min(mn.x, q.x), std::min(mn.y, q.y)};
        mx = {std::max(mx.x, q.x), std::max(mx.y, q.y)};
    }
    return Rect::FromMinMax(mn, mx);
}

SortInfo Renderer::Sorting() const { return {layer_, order_, GetTransform().Position().z}; }

}  // namespace engine
