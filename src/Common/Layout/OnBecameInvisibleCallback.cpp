#include "Common/Layout/OnBecameInvisibleCallback.h"

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"

namespace app {

void OnBecameInvisibleCallback::Awake() {
    auto* renderer = GetComponent<engine::Renderer>();
    if (!renderer) {
        engine::Log::Warning("OnBecameInvisibleCallback on \"{}\" has no renderer to watch", Name());
        return;
    }
    invisible_ = renderer->BecameInvisible.Subscribe([this] {
        if (isCalled) return;
        isCalled = true;
        OnInvisible.Raise();
    });
    visible_ = renderer->BecameVisible.Subscribe([this] { isCalled = false; });
}

}  // namespace app
