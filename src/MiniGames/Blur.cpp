/*
 * Fades an overlay in and out through one shared tween and numbers the calls, so that an overtaken
 * Hide can tell it is no longer the newest.
 */
#include "MiniGames/Blur.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/OperationCanceled.h"

namespace app {

// The callbacks hold the renderer, and the tween is linked to the renderer's object. Both
// directions take hideDuration.
engine::Tween Blur::StartFade(float alpha) {
    currentFade_.Kill();
    auto* r = spriteRenderer;
    currentFade_ = engine::Tween::ToAlpha([r] { return r->GetColor(); }, [r](engine::Color c) { r->SetColor(c); },
                                          alpha, hideDuration);
    currentFade_.SetLink(r->GetGameObject());
    return currentFade_;
}

engine::Task<> Blur::Show() {
    ++calls_;
    spriteRenderer->GetGameObject().SetActive(true);
    auto fade = StartFade(1.0f);
    co_await fade.Await(DestroyToken());
}

engine::Task<> Blur::Hide() {
    // If Hide is call 1 and a Show follows as call 2, the numbers differ and the object stays
    // active. A cancelled fade leaves before that test.
    const int call = ++calls_;
    try {
        auto fade = StartFade(0.0f);
        co_await fade.Await(DestroyToken());
    } catch (const engine::OperationCanceled&) {
        throw;
    } catch (const std::exception& e) {
        engine::Log::Error("Exception: {}", e.what());
    }
    // A Show made meanwhile keeps the overlay up.
    if (call == calls_) spriteRenderer->GetGameObject().SetActive(false);
}

}  // namespace app
