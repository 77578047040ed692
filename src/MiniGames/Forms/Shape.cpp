/*
 * Plays a shape's feedback and passes presses on. Each feedback method either fires an animator
 * trigger and returns, or kills the running tween and stores a new sequence in currentTween_, so
 * two feedback tweens do not fight over the scale. On the tween path Move raises the sorting order
 * by one and PlayWrongAnimation lowers it again on completion, while PlayRightAnimation leaves it
 * as it is.
 */
#include "MiniGames/Forms/Shape.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/RendererTweens.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"

namespace app {

void Shape::Start() { FindRenderer(); }

void Shape::FindRenderer() {
    // Searches only while nothing is cached, so the methods that call this also work before Start
    // has run.
    if (!spriteRenderer_) spriteRenderer_ = GetGameObject().GetComponentInChildren<engine::SpriteRenderer>(true);
}

void Shape::OnPointerDown(const engine::PointerEventData&) {
    if (block_) return;
    OnClick.Raise(*this);
}

void Shape::SetSortingOrder(int order) {
    FindRenderer();
    if (spriteRenderer_) spriteRenderer_->SetSortingOrder(order);
}

void Shape::KillTween() {
    if (currentTween_.IsActive()) currentTween_.Kill(false);
}

void Shape::Move() {
    if (UsesAnimator()) {
        animator->SetTrigger("Move");
        return;
    }
    KillTween();
    FindRenderer();
    if (spriteRenderer_) SetSortingOrder(spriteRenderer_->SortingOrder() + 1);
    auto& t = GetTransform();
    // The dip is 0.2 below the panel size, so 0.8 dips to 0.6 before growing to 1; a scale of 0
    // goes up to 0.2 instead.
    float squeeze = placementScale > 0.0f ? placementScale - 0.2f : placementScale + 0.2f;
    auto sequence = engine::Sequence::Create();
    sequence.Append(engine::ScaleTo(t, squeeze, 0.12f).SetEase(engine::Ease::OutQuad));
    sequence.Append(engine::ScaleTo(t, 1.0f, 0.2f).SetEase(engine::Ease::OutBack));
    sequence.SetLink(GetGameObject());
    currentTween_ = sequence;
}

void Shape::PlayRightAnimation() {
    if (UsesAnimator()) {
        animator->SetTrigger("Right");
        return;
    }
    KillTween();
    auto& t = GetTransform();
    auto sequence = engine::Sequence::Create();
    sequence.Append(engine::ScaleTo(t, 1.1f, 0.15f).SetEase(engine::Ease::OutBack));
    sequence.Append(engine::ScaleTo(t, 1.0f, 0.2f).SetEase(engine::Ease::OutQuad));
    sequence.SetLink(GetGameObject());
    currentTween_ = sequence;
}

void Shape::PlayWrongAnimation() {
    if (UsesAnimator()) {
        animator->SetTrigger("Wrong");
        return;
    }
    KillTween();
    FindRenderer();
    auto& t = GetTransform();
    engine::Transform& wobbling = spriteRenderer_ ? spriteRenderer_->GetTransform() : t;
    auto sequence = engine::Sequence::Create();
    sequence.Append(engine::ShakePosition(wobbling, 0.3f, {0.2f, 0.0f, 0.0f}, 15, 0.0f, true));
    if (spriteRenderer_) {
        // Read before the tint starts, because the second colour tween has to return to it.
        engine::Color colour = spriteRenderer_->GetColor();
        // Joined to the shake, the tint adds no time of its own: the steps take 0.3 + 0.2 + 0.4 =
        // 0.9 in all.
        sequence.Join(engine::ColorTo(*spriteRenderer_, engine::Color{1.0f, 0.6f, 0.6f, 1.0f}, 0.1f));
        sequence.Append(engine::ColorTo(*spriteRenderer_, colour, 0.2f));
    }
    sequence.Append(engine::ScaleTo(t, placementScale, 0.4f).SetEase(engine::Ease::OutQuad));
    // The callback runs later, so it holds a checked reference instead of relying on the shape
    // still being there.
    engine::Ref<Shape> self(this);
    sequence.OnComplete([self] {
        if (self && self->spriteRenderer_) self->SetSortingOrder(self->spriteRenderer_->SortingOrder() - 1);
    });
    sequence.SetLink(GetGameObject());
    currentTween_ = sequence;
}

}  // namespace app
