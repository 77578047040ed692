#pragma once
#include "MiniGames/Forms/ShapeType.h"
#include "engine/anim/Animator.h"
#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/input/PointerHandlers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace app {

// A draggable shape of one type. A press raises OnClick unless the shape is blocked. Its feedback (lifted,
// accepted, refused) is the animator's "Move", "Right" and "Wrong" when it has one and `withAnimator` is set,
// else a short tween: lifted and accepted end at scale 1, refused goes back to `placementScale` (its size on
// a panel) after a wobble and a red tint. The picture may sit on a child object (found at Start): the
// wobble shakes that object, so it never fights a flight of the shape itself.
class Shape : public engine::Component, public engine::IPointerDownHandler {
public:
    ShapeType type = ShapeType::Circle;
    engine::Animator* animator = nullptr;
    bool withAnimator = true;
    float placementScale = 1.0f;

    ShapeType Type() const { return type; }
    float PlacementScale() const { return placementScale; }
    bool Block() const { return block_; }
    void SetBlock(bool block) { block_ = block; }

    void Move();
    void PlayRightAnimation();
    void PlayWrongAnimation();
    void SetSortingOrder(int order);
    void KillTween();

    // The running feedback tween, stale when none runs.
    const engine::Tween& CurrentTween() const { return currentTween_; }
    engine::SpriteRenderer* Renderer() const { return spriteRenderer_; }

    void OnPointerDown(const engine::PointerEventData& data) override;

    engine::Event<Shape&> OnClick;

protected:
    void Start() override;

private:
    bool UsesAnimator() const { return withAnimator && animator; }
    void FindRenderer();

    bool block_ = false;
    engine::SpriteRenderer* spriteRenderer_ = nullptr;
    engine::Tween currentTween_;
};

}  // namespace app
