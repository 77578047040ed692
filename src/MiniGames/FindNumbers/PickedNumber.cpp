/*
 * Reports presses on a digit and plays the reaction to a wrong one. Awake records the position
 * that ToStartPosition returns to, so the digit has to be in its place before Awake runs.
 */
#include "MiniGames/FindNumbers/PickedNumber.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/RendererTweens.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"

namespace app {

void PickedNumber::Awake() {
    startPosition_ = GetTransform().Position();
    spriteRenderer_ = GetComponent<engine::SpriteRenderer>();
}

void PickedNumber::OnPointerDown(const engine::PointerEventData&) {
    if (Block) return;
    OnClick.Raise(*this);
}

void PickedNumber::ToStartPosition() { GetTransform().SetPosition(startPosition_); }

void PickedNumber::PlayWrong() {
    // A restart in the middle of the tint would read the reddened colour as the one to return to,
    // and the digit would stay tinted.
    if (currentTween_.IsActive()) return;
    currentTween_.Kill();
    auto sequence = engine::Sequence::Create();
    sequence.Append(engine::ShakePosition(GetTransform(), 0.3f, {0.2f, 0.0f, 0.0f}, 15, 0.0f, true));
    if (spriteRenderer_) {
        engine::Color colour = spriteRenderer_->GetColor();
        sequence.Join(engine::ColorTo(*spriteRenderer_, {1.0f, 0.4f, 0.4f, 1.0f}, 0.1f));
        // Appended after the 0.3 s shake, which outlasts the 0.1 s tint joined to it, so the whole
        // reaction takes 0.5 s.
        sequence.Append(engine::ColorTo(*spriteRenderer_, colour, 0.2f));
    }
    sequence.SetLink(GetGameObject());
    currentTween_ = sequence;
}

}  // namespace app
