#pragma once
#include <string>
#include <vector>

#include "engine/anim/AnimJsonReader.h"
#include "engine/anim/AnimProperty.h"
#include "engine/anim/Keyframe.h"

namespace engine {

// Keys of one property of one target, sorted by time. Before the first key the first value holds, after the
// last the last; between keys numbers and colours are linear unless the earlier key is stepped. Sprites
// always step.
struct Timeline {
    std::string target;  // a rig part name, or a child path for animator clips ("" = the object itself)
    int partIndex = -1;  // resolved for rigs
    AnimProperty property = AnimProperty::X;
    std::vector<Keyframe> keys;

    float NumberAt(float time) const;
    Color ColorAt(float time) const;
    const std::string& SpriteAt(float time) const;

    // Reads {"<targetField>": ..., "property": ..., "keys": [{"t", "v", "curve"?}]}; key times must not
    // go backwards nor pass `duration`.
    static Timeline Parse(const AnimJsonReader& r, const char* targetField, float duration);

private:
    // Index of the last key at or before `time` (0 when before the first), and the blend towards the next.
    size_t Locate(float time, float& blend) const;
};

}  // namespace engine
