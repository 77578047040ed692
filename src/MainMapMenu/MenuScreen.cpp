/*
 * Carries out one map screen's part in a scroll: switching its object on or off, fading its dark
 * overlay, and playing, pausing or locking its groups. Enter and Exit start their fade and return
 * at once, and both fades share one tween.
 */
#include "MainMapMenu/MenuScreen.h"

#include "MainMapMenu/InteractiveObjectsLifeCycle.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/RendererTweens.h"

namespace app {

engine::Task<> MenuScreen::Enter(bool enableDark) {
    if (enableDark) Hide().Forget();
    if (interactiveObjects) interactiveObjects->Play();
    co_return;
}

engine::Task<> MenuScreen::Exit(bool enableDark) {
    if (enableDark) Show().Forget();
    if (interactiveObjects) interactiveObjects->Pause();
    co_return;
}

void MenuScreen::Enable(bool enableDark) {
    GetGameObject().SetActive(true);
    // Opaque at once, so that the fade in Enter has darkness to clear.
    if (enableDark) SetDarkAlphaBG(1.0f);
}

void MenuScreen::Disable() {
    GetGameObject().SetActive(false);
    if (interactiveObjects) interactiveObjects->Pause();
}

// One factor for both axes keeps the picture's proportions: a picture 9.6 wide on a world width of
// 19.2 gets a scale of 2.
void MenuScreen::Setup(engine::Vector3 position, float worldScreenWidth) {
    float width = spriteRenderer ? spriteRenderer->GetSprite().Size().x : 0.0f;
    // A screen without a picture keeps its own scale rather than collapsing or blowing up.
    float s = width > 0.0f ? worldScreenWidth / width : 1.0f;
    GetTransform().SetLocalScale({s, s, 1.0f});
    GetTransform().SetLocalPosition(position);
    if (interactiveObjects) interactiveObjects->Setup();
}

void MenuScreen::Lock() {
    if (interactiveObjects) interactiveObjects->Lock();
}

void MenuScreen::UnLock() {
    if (interactiveObjects) interactiveObjects->UnLock();
}

// Darkening is the quicker fade: with the default fadeDuration of 0.3 it takes 0.12, while Hide
// takes the full 0.3.
engine::Task<> MenuScreen::Show() { return FadeOverlay(1.0f, fadeDuration / 2.5f); }

engine::Task<> MenuScreen::Hide() { return FadeOverlay(0.0f, fadeDuration); }

engine::Task<> MenuScreen::FadeOverlay(float alpha, float duration) {
    // Ended first, or the old and the new fade would both drive the overlay's alpha.
    currentTween_.Kill();
    if (!darkBackground) co_return;
    currentTween_ = engine::FadeTo(*darkBackground, alpha, duration);
    co_await currentTween_.Await(DestroyToken());
}

void MenuScreen::SetDarkAlphaBG(float alpha) {
    if (!darkBackground) return;
    engine::Color c = darkBackground->GetColor();
    c.a = alpha;
    darkBackground->SetColor(c);
}

}  // namespace app
