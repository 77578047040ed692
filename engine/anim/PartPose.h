#pragma once
#include <string>

#include "engine/core/Color.h"

namespace engine {

// The evaluated look of one rig part: transform in rig pixels, tint, alpha and sprite. `sprite` points into
// the rig data (kept alive by its owner).
struct PartPose {
    float x = 0.0f;
    float y = 0.0f;
    float rotation = 0.0f;
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    Color color{};
    float alpha = 1.0f;
    const std::string* sprite = nullptr;
    bool spriteKeyed = false;  // set by an animation rather than the setup pose or skin

    // Blends two poses of a mix; rotation takes the short way round, the sprite switches to the newer
    // animation's as soon as it keys one.
    static PartPose Mix(const PartPose& from, const PartPose& to, float t);
};

}  // namespace engine
