#pragma once
#include "engine/core/Vector2.h"
#include "engine/render/Camera.h"

namespace app {

// The screen the app draws on is the reference screen (letterboxed into any window), so its size in pixels is
// fixed; what a camera shows of the world follows from its orthographic size.
class ScreenMetrics {
public:
    static engine::Vector2 ScreenSize();
    // 2 x the orthographic size.
    static float VisibleWorldHeight(const engine::Camera& camera);
    // The visible height x screen width / screen height.
    static float VisibleWorldWidth(const engine::Camera& camera);
};

}  // namespace app
