/*
 * Returns a copy of a vector with z replaced; the argument stays unchanged.
 */
#pragma once
#include "engine/core/Vector3.h"

namespace app {

class VectorExtensions {
public:
    static constexpr engine::Vector3 SetZ(engine::Vector3 vector, float z) { return {vector.x, vector.y, z}; }
};

}  // namespace app
