/*
 * A tap only raises OnFlowerClicked with the flower itself; the listener decides what follows, and
 * the result comes back through SetPollinated.
 */
#include "MiniGames/PollinationOfFlowers/Flower.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace app {
namespace {

engine::Tween AlphaTo(engine::SpriteRenderer& renderer, float alpha, float duration) {
    auto* r = &renderer;
    return engine::Tween::ToAlpha([r] { return r->GetColor(); }, [r](engine::Color c) { r->SetColor(c); }, alpha,
                                  duration);
}

}  // namespace

void Flower::SetPollinated(bool value) {
    // Only the step from false to true counts: a repeated true raises nothing, while false resets
    // quietly and lets a later true raise again.
    bool changed = value && !isPollinated_;
    isPollinated_ = value;
    if (changed) OnPollinated.Raise();
}

engine::Task<> Flower::DoClickAction() {
    OnFlowerClicked.Raise(*this);
    co_return;
}

engine::Task<> Flower::Fade(float openValue, float closeValue) {
    auto sequence = engine::Sequence::Create();
    sequence.Append(AlphaTo(*openedIcon, openValue, openingDuration));
    // Join runs this fade alongside the appended one, so the pair takes openingDuration, not twice
    // that.
    sequence.Join(AlphaTo(*closedIcon, closeValue, openingDuration));
    sequence.SetEase(engine::Ease::InSine);
    sequence.SetLink(GetGameObject());
    co_await sequence.Await(DestroyToken());
}

}  // namespace app
