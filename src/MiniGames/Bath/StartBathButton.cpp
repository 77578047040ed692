/*
 * Fades the start button in and out and reports its tap, hiding the object only when the fade-out
 * has finished.
 */
#include "MiniGames/Bath/StartBathButton.h"

#include "engine/tween/RendererTweens.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"

namespace app::bath {

engine::Task<> StartBathButton::DoClickAction() {
    // Set before the event, so the button is already blocked while handlers run.
    blocked = true;
    onPressed_.Raise();
    co_return;
}

void StartBathButton::Appear() {
    GetGameObject().SetActive(true);
    DoFade(1);
}

void StartBathButton::DoFade(int endValue) {
    if (buttonImage) engine::FadeTo(*buttonImage, static_cast<float>(endValue), 0.5f);
}

void StartBathButton::FadeOut() {
    // With no image there is no fade whose end could hide the object, so it is hidden at once.
    if (!buttonImage) {
        GetGameObject().SetActive(false);
        return;
    }
    auto fade = engine::FadeTo(*buttonImage, 0.0f, 0.5f);
    fade.OnComplete([this] { GetGameObject().SetActive(false); });
}

}  // namespace app::bath
