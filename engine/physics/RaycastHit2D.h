#pragma once
#include "engine/core/Vector2.h"

namespace engine {

class Collider2D;

// Where a ray met a collider. `collider` is valid until the collider is destroyed.
struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vector2 point;
    Vector2 normal;  // the outline's outward normal; minus the direction for a ray starting inside
    float distance = 0.0f;
};

}  // namespace engine
