#pragma once
#include "engine/core/Vector2.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One pointer as seen this frame: the mouse is touch 0, touch-screen fingers follow. Positions are
// reference-screen pixels (origin top-left, y down); delta is the movement during this frame.
struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;
    Vector2 pressPosition;
    TouchPhase phase = TouchPhase::Began;
    double pressTime = 0.0;  // unscaled time of the press
};

}  // namespace engine
