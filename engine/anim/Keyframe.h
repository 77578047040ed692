#pragma once
#include <string>

#include "engine/core/Color.h"

namespace engine {

// One key of a timeline. Only the field of the timeline's property is used: `value` for numbers, `color`
// for colour, `sprite` for sprite swaps. A stepped key holds its value until the next key.
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    Color color{};
    std::string sprite;
    bool stepped = false;
};

}  // namespace engine
