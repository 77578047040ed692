#include "MiniGames/Blur.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/OperationCanceled.h"
#include "engine/tween/Tween.h"

namespace app {
namespace {

engine::Tween Fade(engine::SpriteRenderer& renderer, float alpha, float duration) {
    auto* r = &renderer;
    auto tween = engine::Tween::ToAlpha([r] { return r->GetColor(); }, [r](engine::Color c) { r->SetColor(c); },
                                        alpha, duration);
    tween.SetLink(renderer.GetGameObject());
    return tween;
}

}  // namespace

engine::Task<> Blur::Show() {
    spriteRenderer->GetGameObject().SetActive(true);
    auto fade = Fade(*spriteRenderer, 1.0f, hideDuration);
    co_await fade.Await(DestroyToken());
}

engine::Task<> Blur::Hide() {
    try {
        auto fade = Fade(*spriteRenderer, 0.0f, hideDuration);
        co_await fade.Await(DestroyToken());
    } catch (const engine::OperationCanceled&) {
        throw;
    } catch (const std::exception& e) {
        engine::Log::Error("Exception: {}", e.what());
    }
    spriteRenderer->GetGameObject().SetActive(false);
}

}  // namespace app
