#pragma once
#include <string>

namespace engine {

// A named moment of an animation or clip. For a rig it is a custom event; for an animator clip `name` is
// the method called on the object's receivers. The optional argument is either text or a number.
struct AnimationEvent {
    float time = 0.0f;
    std::string name;
    std::string text;
    double number = 0.0;
};

}  // namespace engine
