/*
 * Fades an image's alpha between 0 and 1 and closes the owning view on a tap. Show and both Hide
 * overloads end in FadeTo, which completes at once without an image.
 */
#include "UI/Effects/ViewBlur.h"

#include "UI/Views/PopUpView.h"
#include "engine/render/Graphic.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"

namespace app {

void ViewBlur::Awake() {
    if (!image) image = GetComponent<engine::Graphic>();
    // Show and Hide are virtual, so a derived backdrop's own versions run here; it must prepare
    // its image before calling this Awake.
    if (hideOnStart) Hide().Forget();
    if (autoShow) Show().Forget();
}

engine::Task<> ViewBlur::Show() { return FadeTo(1.0f, showDuration, false); }

engine::Task<> ViewBlur::Hide() { return FadeTo(0.0f, showDuration, false); }

engine::Task<> ViewBlur::Hide(float duration) {
    SetBlock(true);
    return FadeTo(0.0f, duration, true);
}

engine::Task<> ViewBlur::FadeTo(float alpha, float duration, bool inExpo) {
    if (!image) co_return;
    engine::Graphic* target = image;
    engine::Tween fade = engine::Tween::ToAlpha([target] { return target->GetColor(); },
                                                [target](engine::Color c) { target->SetColor(c); }, alpha, duration);
    // The callbacks above hold a raw image pointer, so the tween must end with that image's
    // object.
    fade.SetLink(target->GetGameObject());
    if (inExpo) fade.SetEase(engine::Ease::InExpo);
    engine::CancellationToken token = DestroyToken();
    co_await fade.Await(token);
}

engine::Task<> ViewBlur::DoClickAction() {
    if (!closeView) co_return;
    PopUpView* target = view ? view.Get() : GetGameObject().GetComponentInParent<PopUpView>();
    if (target) target->Close();
}

}  // namespace app
