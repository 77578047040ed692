/*
 * Shifts the inherited sort depth by the part order, so with a step of 0.00001 part 3 gets z
 * lowered by 0.00003.
 */
#include "engine/anim/SkeletonPartRenderer.h"

namespace engine {

SortInfo SkeletonPartRenderer::Sorting() const {
    SortInfo s = SpriteRenderer::Sorting();
    s.z -= static_cast<float>(partOrder_) * DepthStep;
    return s;
}

}  // namespace engine
