/*
 * Stores the trigger's name, stops the running tweens, applies the scale gesture and raises
 * Triggered last, so listeners already see the new LastTrigger.
 */
#include "MiniGames/TriggerAnimator.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"

namespace app {

void TriggerAnimator::SetTrigger(const std::string& name) {
    lastTrigger_ = name;
    auto& t = GetTransform();
    engine::Tween::KillTweensOf(GetGameObject(), true);
    if (name == "Move") {
        engine::ScaleTo(t, 1.15f, 0.15f).SetLink(GetGameObject());
    } else if (name == "ToEmpty") {
        // An inactive object takes no punch, yet its trigger is still announced.
        t.SetLocalScale({1.0f, 1.0f, 1.0f});
    } else if (GetGameObject().ActiveInHierarchy()) {
        // Back to full size first, or a punch after "Move" would start from 1.15.
        t.SetLocalScale({1.0f, 1.0f, 1.0f});
        engine::PunchScale(t, {0.2f, 0.2f, 0.0f}, 0.4f, 6).SetLink(GetGameObject());
    }
    Triggered.Raise(name);
}

}  // namespace app
