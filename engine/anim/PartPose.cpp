/*
 * Blends two part poses field by field, with special handling for rotation and sprite.
 */
#include "engine/anim/PartPose.h"

#include <cmath>

namespace engine {

PartPose PartPose::Mix(const PartPose& from, const PartPose& to, float t) {
    auto lerp = [t](float a, float b) { return a + (b - a) * t; };
    PartPose p;
    p.x = lerp(from.x, to.x);
    p.y = lerp(from.y, to.y);
    // The remainder lies in -180..180: from 350 to 10 the difference -340 becomes 20, so halfway
    // gives 360, not 180.
    float turn = std::remainder(to.rotation - from.rotation, 360.0f);
    p.rotation = from.rotation + turn * t;
    p.scaleX = lerp(from.scaleX, to.scaleX);
    p.scaleY = lerp(from.scaleY, to.scaleY);
    p.color = Color::Lerp(from.color, to.color, t);
    p.alpha = lerp(from.alpha, to.alpha);
    p.sprite = to.spriteKeyed || !from.spriteKeyed ? to.sprite : from.sprite;
    p.spriteKeyed = from.spriteKeyed || to.spriteKeyed;
    return p;
}

}  // namespace engine
