#include "Common/Layout/VerticalScreensFitter.h"

#include "Common/Layout/ScreenMetrics.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace app {

void VerticalScreensFitter::Fit() {
    auto* view = camera.Get();
    if (!view) {
        engine::Log::Warning("VerticalScreensFitter on \"{}\" has no camera", Name());
        return;
    }
    float width = ScreenMetrics::VisibleWorldWidth(*view);
    float height = ScreenMetrics::VisibleWorldHeight(*view);
    for (size_t i = 0; i < screens.size(); ++i) {
        auto* screen = screens[i].Get();
        if (!screen || !screen->GetSprite()) continue;
        float k = width / screen->GetSprite().Size().x;
        auto& t = screen->GetTransform();
        t.SetLocalScale({k, k, 1.0f});
        t.SetLocalPosition({0.0f, static_cast<float>(i) * height, 0.0f});
    }
}

}  // namespace app
