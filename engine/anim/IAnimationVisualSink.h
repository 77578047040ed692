#pragma once
#include <string>

#include "engine/core/Color.h"

namespace engine {

class GameObject;

// Where animation puts what a Transform cannot hold: which sprite an object shows, its tint and its place
// in the drawing order. Rig parts get all three (SetSorting once per change of the rig's layer or order);
// animator clips call SetSprite and SetAlpha only for what they key. Called on the main thread, only on
// change.
class IAnimationVisualSink {
public:
    virtual ~IAnimationVisualSink() = default;
    virtual void SetSprite(GameObject& target, const std::string& spriteKey) = 0;
    // A rig part's final tint: the rig's colour times the part's colour and alpha.
    virtual void SetColor(GameObject& target, Color color) = 0;
    // An animator clip's alpha; the target keeps its own colour.
    virtual void SetAlpha(GameObject& target, float alpha) = 0;
    // A rig part: the rig's sorting layer and order, and the part's order within the rig.
    virtual void SetSorting(GameObject& target, const std::string& layer, int order, int partOrder) = 0;
};

}  // namespace engine
