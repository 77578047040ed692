#pragma once
#include <string>

namespace engine {

// One sprite part of a rig in its setup pose. Position is in pixels relative to the parent part (or the rig
// origin), y up; parents always come before their children.
struct SkeletonPartData {
    std::string name;
    std::string sprite;
    int parent = -1;
    float x = 0.0f;
    float y = 0.0f;
    float rotation = 0.0f;
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    int order = 0;  // drawing order within the rig, lower first
};

}  // namespace engine
