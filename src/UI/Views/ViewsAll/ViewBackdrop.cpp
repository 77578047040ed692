/*
 * Fades one Image through FadeTo, which the opening, the plain hide and the closing hide share. A
 * new fade replaces the one still running, and a tap can pass a close on to the view above.
 */
#include "UI/Views/ViewsAll/ViewBackdrop.h"

#include "UI/Views/PopUpView.h"
#include "engine/render/Image.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"

namespace app {

void ViewBackdrop::Awake() {
    if (engine::Image* image = Picture()) {
        // Read before the alpha is cleared below, as Show fades back to this value.
        shownAlpha_ = image->GetColor().a;
        if (hideOnStart) image->SetAlpha(0.0f);
    }
    if (autoShow) Show().Forget();
}

engine::Task<> ViewBackdrop::Show() { return FadeTo(shownAlpha_, showDuration, false); }

engine::Task<> ViewBackdrop::Hide() { return FadeTo(0.0f, showDuration, false); }

engine::Task<> ViewBackdrop::Hide(float duration) {
    // This overload is no coroutine itself, so the block holds from the call on, whenever the task
    // is awaited.
    SetBlock(true);
    return FadeTo(0.0f, duration, true);
}

engine::Task<> ViewBackdrop::FadeTo(float alpha, float duration, bool closing) {
    engine::Image* image = Picture();
    if (!image) co_return;
    engine::Tween::KillTweensOf(*image);
    engine::Tween fade = engine::Tween::ToAlpha([image] { return image->GetColor(); },
                                                [image](engine::Color c) { image->SetColor(c); }, alpha, duration);
    // The target is what KillTweensOf finds this fade by when the next one starts.
    fade.SetTarget(engine::Ref<engine::Object>(image)).SetLink(GetGameObject());
    if (closing) fade.SetEase(engine::Ease::InExpo);
    co_await fade.Await(DestroyToken());
}

engine::Task<> ViewBackdrop::DoClickAction() {
    if (closeView) {
        if (auto* view = GetGameObject().GetComponentInParent<PopUpView>()) view->Close();
    }
    co_return;
}

engine::Image* ViewBackdrop::Picture() const { return GetGameObject().GetComponent<engine::Image>(); }

}  // namespace app
