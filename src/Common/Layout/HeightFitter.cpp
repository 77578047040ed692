/*
 * Sets the object's scale from the screen's shape when it is created.
 */
#include "Common/Layout/HeightFitter.h"

#include "Common/Layout/ScreenMetrics.h"
#include "engine/scene/GameObject.h"

namespace app {

float HeightFitter::Factor() const {
    engine::Vector2 screen = ScreenMetrics::ScreenSize();
    // With the defaults the base ratio is 1080 / 1920 = 0.5625, so a 1024 by 768 screen (0.75)
    // gives about 1.33.
    return baseSize * (screen.y / screen.x) / (baseResolutionY / baseResolutionX);
}

void HeightFitter::Awake() {
    float k = Factor();
    GetTransform().SetLocalScale({k, k, 1.0f});
}

}  // namespace app
