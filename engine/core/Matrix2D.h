/*
 * Stores a 2D affine transform as six floats and builds, combines, applies, inverts and decomposes
 * it. The pair (a, b) is where the x axis lands, (c, d) is where the y axis lands, and (tx, ty) is
 * where the origin lands.
 */
#pragma once
#include <cmath>

#include "engine/core/Vector2.h"

namespace engine {

// A 2D affine transform: [a c tx; b d ty; 0 0 1]. Composition reads right to left: (A * B) applies B first.
struct Matrix2D {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static constexpr Matrix2D Identity() { return {}; }
    static constexpr Matrix2D Translation(Vector2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static constexpr Matrix2D Scaling(Vector2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
    static Matrix2D Rotation(float degrees) {
        float r = degrees * 3.14159265358979f / 180.0f;
        float cs = std::cos(r), sn = std::sin(r);
        // At 90 degrees this is {0, 1, -1, 0, 0, 0} up to rounding, which turns (1, 0) into (0,
        // 1).
        return {cs, sn, -sn, cs, 0, 0};
    }
    // Translation * Rotation * Scale, the order of a transform's local matrix.
    static Matrix2D TRS(Vector2 t, float degrees, Vector2 s) { return Translation(t) * Rotation(degrees) * Scaling(s); }

    constexpr Matrix2D operator*(const Matrix2D& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
                a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    constexpr Vector2 TransformPoint(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    constexpr Vector2 TransformVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    constexpr float Determinant() const { return a * d - b * c; }
    constexpr Matrix2D Inverse() const {
        float det = Determinant();
        // A matrix that flattens the plane, such as one with a zero scale, has no inverse and
        // yields the identity.
        if (det == 0.0f) return Identity();
        float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
    constexpr Vector2 Translation() const { return {tx, ty}; }
    float RotationDegrees() const { return std::atan2(b, a) * 180.0f / 3.14159265358979f; }
    // The x scale is never negative, so a mirror shows up in y: Scaling({-2, 3}) reads back as (2,
    // -3) with a rotation of 180 degrees, which describes the same matrix.
    Vector2 LossyScale() const {
        float sx = std::sqrt(a * a + b * b);
        float sy = Determinant() / (sx == 0.0f ? 1.0f : sx);
        return {sx, sy};
    }
};

}  // namespace engine
