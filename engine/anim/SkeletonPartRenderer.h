#pragma once
#include "engine/render/SpriteRenderer.h"

namespace engine {

// The sprite of one rig part. It sorts with its rig's layer and order; among the parts of one rig the
// part order decides, whatever the nesting, by moving the part a hair nearer the camera per step.
class SkeletonPartRenderer : public SpriteRenderer {
public:
    // Depth per part-order step: far below anything a scene places by z.
    static constexpr float DepthStep = 1e-5f;

    int PartOrder() const { return partOrder_; }
    void SetPartOrder(int order) { partOrder_ = order; }

    SortInfo Sorting() const override;

private:
    int partOrder_ = 0;
};

}  // namespace engine
