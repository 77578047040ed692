/*
 * Shrinks its object to zero scale when a view opens and grows it back when one closes, driven by
 * the view service's events.
 */
#include "UI/Effects/HideWhenViewOpened.h"

#include "UI/Views/ViewService.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"

namespace app {

void HideWhenViewOpened::Start() {
    // Saved before any hide, since a later reading could catch a scale in mid-tween.
    transformLocalScale_ = GetTransform().LocalScale();
    if (!viewService_) return;
    opened_ = viewService_->OnViewOpened.Subscribe([this] { Hide(); });
    closed_ = viewService_->OnViewClosed.Subscribe([this] { Show(); });
}

void HideWhenViewOpened::Hide() {
    // Listeners hear of hiding before the shrink starts, but of showing only once the growth
    // completes.
    OnHide.Raise(true);
    // A show still running would otherwise fight this one for the scale.
    engine::Tween::KillTweensOf(GetGameObject());
    engine::ScaleTo(GetTransform(), 0.0f, duration);
}

void HideWhenViewOpened::Show() {
    engine::Tween::KillTweensOf(GetGameObject());
    engine::ScaleTo(GetTransform(), transformLocalScale_, duration).OnComplete([this] { OnHide.Raise(false); });
}

}  // namespace app
