#include "Common/Layout/ScreenMetrics.h"

#include "engine/render/Letterbox.h"

namespace app {

engine::Vector2 ScreenMetrics::ScreenSize() { return engine::Letterbox::Reference; }

float ScreenMetrics::VisibleWorldHeight(const engine::Camera& camera) { return 2.0f * camera.OrthographicSize(); }

float ScreenMetrics::VisibleWorldWidth(const engine::Camera& camera) {
    engine::Vector2 screen = ScreenSize();
    return VisibleWorldHeight(camera) * screen.x / screen.y;
}

}  // namespace app
