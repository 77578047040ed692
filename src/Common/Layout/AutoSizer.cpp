/*
 * Fits an object to the camera's width: Start picks the camera, asks BaseWidth for the picture's
 * width and scales by their ratio.
 */
#include "Common/Layout/AutoSizer.h"

#include "Common/Layout/ScreenMetrics.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace app {

float AutoSizer::BaseWidth() const {
    if (auto* r = spriteRenderer.Get(); r && r->GetSprite()) return r->GetSprite().Size().x;
    if (auto* i = image.Get(); i && i->GetSprite()) return i->GetSprite().Size().x;
    return baseWidht;
}

void AutoSizer::Start() {
    engine::Camera* view = camera ? camera.Get() : engine::Camera::Main();
    float width = BaseWidth();
    // Guards the division below; the object then keeps the scale it had.
    if (!view || width <= 0.0f) {
        engine::Log::Warning("AutoSizer on \"{}\" has no camera or no width to fit", Name());
        return;
    }
    // For example, a visible width of 27.32 over the default 13.66 gives k = 2.
    float k = ScreenMetrics::VisibleWorldWidth(*view) / width;
    GetTransform().SetLocalScale({k, k, 1.0f});
}

}  // namespace app
