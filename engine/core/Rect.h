/*
 * Describes a rectangle by corner and size, deriving its other corner, centre, union and hit tests
 * from those. Edges count as inside, and sizes are taken as given, with no reordering of negative
 * ones.
 */
#pragma once
#include <algorithm>

#include "engine/core/Vector2.h"

namespace engine {

// An axis-aligned rectangle given by its minimum corner and size (y up in world space).
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}

    static constexpr Rect FromCenter(Vector2 c, Vector2 size) {
        return {c.x - size.x / 2, c.y - size.y / 2, size.x, size.y};
    }
    // Expects mn to be the lower corner; swapped corners give a negative size, which contains no
    // point.
    static constexpr Rect FromMinMax(Vector2 mn, Vector2 mx) { return {mn.x, mn.y, mx.x - mn.x, mx.y - mn.y}; }

    constexpr Vector2 Min() const { return {x, y}; }
    constexpr Vector2 Max() const { return {x + width, y + height}; }
    constexpr Vector2 Center() const { return {x + width / 2, y + height / 2}; }
    constexpr Vector2 Size() const { return {width, height}; }
    constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    // Touching is enough: one rectangle ending at x = 10 overlaps another starting there if their
    // y ranges also meet.
    constexpr bool Overlaps(const Rect& o) const {
        return x <= o.x + o.width && o.x <= x + width && y <= o.y + o.height && o.y <= y + height;
    }
    // An empty rectangle still counts as a point, so joining a default one with {5, 5, 1, 1} gives
    // {0, 0, 6, 6}.
    constexpr Rect Union(const Rect& o) const {
        Vector2 mn{std::min(x, o.x), std::min(y, o.y)};
        Vector2 mx{std::max(x + width, o.x + o.width), std::max(y + height, o.y + o.height)};
        return FromMinMax(mn, mx);
    }
    constexpr bool operator==(const Rect&) const = default;
};

}  // namespace engine
