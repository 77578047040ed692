#include "UI/Effects/UIScaler.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"

namespace app {

void UIScaler::OnEnable() {
    tween_.Kill();
    GetTransform().SetLocalScale({0, 0, 0});
    if (startOnAwake) DoScale({1, 1}, startEase, 0.0f);
}

void UIScaler::DoScale(engine::Vector2 scale, engine::Ease ease, float closeValue) {
    tween_.Kill();
    float seconds = std::max(0.0f, duration - closeValue);
    if (seconds <= 0.0f) {
        // Nothing to animate: the panel takes its size in this frame, not on the tween engine's next step.
        GetTransform().SetLocalScale({scale.x, scale.y, 0});
        return;
    }
    tween_ = engine::ScaleTo(GetTransform(), {scale.x, scale.y, 0}, seconds);
    tween_.SetEase(ease).SetLink(GetGameObject());
}

}  // namespace app
