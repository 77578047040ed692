/*
 * Gives float, Vector2, Vector3 and Color the same Lerp, Add and Distance names, so a template
 * over TweenValue needs no branch per type.
 */
#pragma once
#include <cmath>
#include <type_traits>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {

// The value types a getter/setter tween can drive.
template <typename T>
concept TweenValue = std::is_same_v<T, float> || std::is_same_v<T, Vector2> || std::is_same_v<T, Vector3> ||
                     std::is_same_v<T, Color>;

namespace detail {

// `t` is not clamped, so an overshooting ease can pass `b`: from 0 to 10 at t = 1.1 gives 11.
inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }
inline Vector2 Lerp(Vector2 a, Vector2 b, float t) { return Vector2::Lerp(a, b, t); }
inline Vector3 Lerp(Vector3 a, Vector3 b, float t) { return Vector3::Lerp(a, b, t); }
inline Color Lerp(Color a, Color b, float t) { return Color::Lerp(a, b, t); }

inline float Add(float a, float b) { return a + b; }
inline Vector2 Add(Vector2 a, Vector2 b) { return a + b; }
inline Vector3 Add(Vector3 a, Vector3 b) { return a + b; }
// Alpha is added like the other channels, and nothing is clamped here: 0.75 + 0.5 gives 1.25.
inline Color Add(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }

inline float Distance(float a, float b) { return std::fabs(b - a); }
inline float Distance(Vector2 a, Vector2 b) { return Vector2::Distance(a, b); }
inline float Distance(Vector3 a, Vector3 b) { return Vector3::Distance(a, b); }
// Straight-line distance over four channels, alpha included: from all 0 to all 1 it is 2.
inline float Distance(Color a, Color b) {
    float dr = b.r - a.r, dg = b.g - a.g, db = b.b - a.b, da = b.a - a.a;
    return std::sqrt(dr * dr + dg * dg + db * db + da * da);
}

}  // namespace detail
}  // namespace engine
