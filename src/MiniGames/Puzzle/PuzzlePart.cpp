#include "MiniGames/Puzzle/PuzzlePart.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"

namespace app {
namespace {

engine::Tween FadeTo(engine::SpriteRenderer& renderer, engine::GameObject& owner, float alpha, float duration) {
    auto* r = &renderer;
    auto tween = engine::Tween::ToAlpha([r] { return r->GetColor(); }, [r](engine::Color c) { r->SetColor(c); },
                                        alpha, duration);
    tween.SetLink(owner);
    return tween;
}

}  // namespace

void PuzzlePart::Play(const std::string& name) {
    lastAnimation_ = name;
    if (animator) animator->SetTrigger(name);
}

void PuzzlePart::FadeIn() {
    engine::Tween::KillTweensOf(GetGameObject());
    GetGameObject().SetActive(true);
    if (!picture) return;
    picture->SetAlpha(0.0f);
    FadeTo(*picture, GetGameObject(), 1.0f, FadeDuration);
}

void PuzzlePart::FadeOut() {
    engine::Tween::KillTweensOf(GetGameObject());
    if (!picture) {
        GetGameObject().SetActive(false);
        return;
    }
    auto* self = &GetGameObject();
    FadeTo(*picture, GetGameObject(), 0.0f, FadeDuration).OnComplete([self] { self->SetActive(false); });
}

}  // namespace app
