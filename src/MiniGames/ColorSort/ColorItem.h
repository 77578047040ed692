#pragma once
#include <optional>

#include "MiniGames/ColorSort/ColorType.h"
#include "engine/core/Event.h"
#include "engine/core/Vector3.h"
#include "engine/input/PointerHandlers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Tween.h"

namespace app::color_sort {

// A draggable item of a sorting game. A press on its collider raises OnClick unless it is blocked. Its
// feedback tweens are kept in one slot: a new one kills the running one, and the wrong-drop shake is left
// out while another (the pick-up bounce) still runs. Tweens die with the item.
class ColorItem : public engine::Component, public engine::IPointerDownHandler {
public:
    static constexpr int DragSortingOrder = 3;
    static constexpr int RestSortingOrder = 2;

    ColorType type = ColorType::Orange;
    engine::SpriteRenderer* spriteRenderer = nullptr;

    ColorType Type() const { return type; }
    bool Block() const { return block_; }
    void SetBlock(bool block) { block_ = block; }

    // The pick-up squash and stretch, 0.45 s, about the item's resting scale (the one it had at its first
    // bounce), so a bounce cut short by a new grab does not shrink it.
    void Bounce();
    // A red flash and a sideways shake, 0.5 s; at once when another tween runs.
    engine::Task<> PlayWrongAnimation();
    // Fades out in 0.3 s and then hides the item; nobody waits for it.
    void PlayRightAnimation();
    void KillTween();
    bool IsTweening() const { return currentTween_.IsActive(); }

    void OnPointerDown(const engine::PointerEventData& data) override;

    engine::Event<ColorItem&> OnClick;

private:
    engine::Tween currentTween_;
    std::optional<engine::Vector3> restScale_;
    bool block_ = false;
};

}  // namespace app::color_sort
