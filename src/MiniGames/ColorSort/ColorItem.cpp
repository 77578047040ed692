/*
 * Plays an item's pick-up, wrong-drop and right-drop feedback and reports presses. Bounce and
 * PlayRightAnimation stop whatever tween runs and put theirs in currentTween_, while
 * PlayWrongAnimation gives way to a running one. Only the wrong-drop animation can be awaited.
 */
#include "MiniGames/ColorSort/ColorItem.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/RendererTweens.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"

namespace app::color_sort {

void ColorItem::Bounce() {
    if (spriteRenderer) spriteRenderer->SetSortingOrder(DragSortingOrder);
    KillTween();
    auto& t = GetTransform();
    // Stored once: with a resting scale of 1, a new grab at the 0.85 squash would otherwise take
    // 0.85 as rest and squash to about 0.72.
    if (!restScale_) restScale_ = t.LocalScale();
    engine::Vector3 k = *restScale_;
    auto sequence = engine::Sequence::Create();
    sequence.Append(engine::ScaleTo(t, k * 0.85f, 0.12f).SetEase(engine::Ease::OutQuad))
        .Append(engine::ScaleTo(t, k * 1.05f, 0.15f).SetEase(engine::Ease::OutQuad))
        .Append(engine::ScaleTo(t, k, 0.18f).SetEase(engine::Ease::OutElastic, 1.0f));
    sequence.SetLink(GetGameObject());
    currentTween_ = sequence;
}

engine::Task<> ColorItem::PlayWrongAnimation() {
    // Comes before the early return, so the item leaves the drag layer even when the shake is
    // skipped.
    if (spriteRenderer) spriteRenderer->SetSortingOrder(RestSortingOrder);
    if (currentTween_.IsActive()) co_return;
    KillTween();
    auto& t = GetTransform();
    auto sequence = engine::Sequence::Create();
    sequence.Append(engine::ShakePosition(t, 0.3f, {0.2f, 0.0f, 0.0f}, 15, 0.0f, true));
    if (spriteRenderer) {
        // Read before the flash starts, so that the last step can bring this colour back.
        engine::Color c = spriteRenderer->GetColor();
        sequence.Join(engine::ColorTo(*spriteRenderer, engine::Color{1.0f, 0.4f, 0.4f, 1.0f}, 0.1f))
            .Append(engine::ColorTo(*spriteRenderer, c, 0.2f));
    }
    sequence.SetLink(GetGameObject());
    currentTween_ = sequence;
    co_await sequence.Await(DestroyToken());
}

void ColorItem::PlayRightAnimation() {
    // Without a renderer there is nothing to fade, so the item is hidden at once.
    if (!spriteRenderer) {
        GetGameObject().SetActive(false);
        return;
    }
    KillTween();
    engine::GameObject* self = &GetGameObject();
    auto fade = engine::FadeTo(*spriteRenderer, 0.0f, 0.3f);
    fade.OnComplete([self] { self->SetActive(false); });
    currentTween_ = fade;
}

void ColorItem::KillTween() {
    if (currentTween_.IsActive()) currentTween_.Kill(false);
}

void ColorItem::OnPointerDown(const engine::PointerEventData&) {
    if (block_) return;
    OnClick.Raise(*this);
}

}  // namespace app::color_sort
