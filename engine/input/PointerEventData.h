#pragma once
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace engine {

class Camera;

// What a pointer handler is told. Screen positions are reference-screen pixels; world positions are on the
// z = 0 plane through the camera that found the press (the main camera when nothing was hit).
struct PointerEventData {
    int pointerId = 0;
    Vector2 position;
    Vector2 delta;  // since this pointer's previous event
    Vector2 pressPosition;
    Vector3 worldPosition;
    Vector3 pressWorldPosition;
    double pressTime = 0.0;  // unscaled time of the press
    Ref<GameObject> pressTarget;  // the object that received the press
    Ref<GameObject> hit;          // the topmost object under the pointer at the press, then at the release
    bool dragging = false;
};

}  // namespace engine
