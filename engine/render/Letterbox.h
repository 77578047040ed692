#pragma once
#include <algorithm>

#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"

namespace engine {

// Fits the reference screen (1920x1080 "screen pixels", origin top-left, y down) into a window of any size
// with its aspect kept: the scale is uniform and the spare room becomes bars. Screen pixels are what input
// positions, cameras and tolerances use, so they do not change with the window.
struct Letterbox {
    static constexpr Vector2 Reference{1920.0f, 1080.0f};

    Vector2 window = Reference;

    float Scale() const { return std::min(window.x / Reference.x, window.y / Reference.y); }
    Vector2 Offset() const {
        float s = Scale();
        return {(window.x - Reference.x * s) * 0.5f, (window.y - Reference.y * s) * 0.5f};
    }
    Vector2 WindowToScreen(Vector2 w) const { return (w - Offset()) / Scale(); }
    Vector2 ScreenToWindow(Vector2 s) const { return s * Scale() + Offset(); }
    // The drawn area in window pixels (x, y = its top-left corner).
    Rect ScreenArea() const {
        Vector2 o = Offset();
        return {o.x, o.y, Reference.x * Scale(), Reference.y * Scale()};
    }
};

}  // namespace engine
