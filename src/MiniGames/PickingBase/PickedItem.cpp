/*
 * Guards an item's press with two flags and runs its fades through a single tween. Hide and Show
 * share a generation counter: each call takes a new number, and after its fade it acts only if
 * that number is still the latest. Show is what clears both flags again.
 */
#include "MiniGames/PickingBase/PickedItem.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace app {

void PickedItem::Awake() { startPosition_ = GetTransform().LocalPosition(); }

void PickedItem::OnPointerDown(const engine::PointerEventData&) { Press(); }

void PickedItem::Press() {
    if (isClicked_ || block_) return;
    // Marked before OnClick is raised, so a press made from inside a handler is ignored.
    isClicked_ = true;
    if (audioService_) audioService_->Play(AudioName::take_berry, SoundSource::MiniGame).Forget();
    OnClick(*this);
}

engine::Tween PickedItem::Fade(float alpha, float duration) {
    // Ends the previous fade first, so two tweens never write the colour at the same time.
    fade_.Kill();
    auto* r = spriteRenderer;
    fade_ = engine::Tween::ToAlpha([r] { return r->GetColor(); }, [r](engine::Color c) { r->SetColor(c); }, alpha,
                                   duration);
    fade_.SetLink(GetGameObject());
    return fade_;
}

engine::Task<> PickedItem::Hide() {
    std::uint32_t generation = ++fadeGeneration_;
    if (spriteRenderer) {
        auto fade = Fade(0.0f, hideDuration);
        co_await fade.Await(DestroyToken());
    }
    // If Hide took number 1 and Show took 2 during the fade, 1 no longer matches and the object
    // stays active.
    if (generation == fadeGeneration_) GetGameObject().SetActive(false);
}

engine::Task<> PickedItem::Show(engine::Sprite sprite) {
    std::uint32_t generation = ++fadeGeneration_;
    GetTransform().SetLocalPosition(startPosition_);
    GetGameObject().SetActive(true);
    ChangeSprite(std::move(sprite));
    if (spriteRenderer) {
        auto fade = Fade(1.0f, showDuration);
        co_await fade.Await(DestroyToken());
    }
    // An overtaken Show leaves the flags alone, so an item being hidden does not become pickable.
    if (generation != fadeGeneration_) co_return;
    isClicked_ = false;
    block_ = false;
}

void PickedItem::ChangeSprite(engine::Sprite sprite) {
    if (spriteRenderer) spriteRenderer->SetSprite(std::move(sprite));
}

}  // namespace app
