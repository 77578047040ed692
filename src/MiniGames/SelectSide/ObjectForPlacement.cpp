/*
 * Carries one sortable object through its states: Show offers it, a press raises OnMouseDown,
 * StartMoving blocks further presses, and a drop ends in PutOnLocation or ReturnToSelectingArea.
 * Both flights go through MoveFlat, and only the return lifts the block on landing.
 */
#include "MiniGames/SelectSide/ObjectForPlacement.h"

#include "MiniGames/SelectSide/Location.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/Delay.h"
#include "engine/tween/TransformTweens.h"

namespace app {

void ObjectForPlacement::Show() {
    isSelected_ = true;
    GetGameObject().SetActive(true);
}

void ObjectForPlacement::Clear() { Trigger(emptyAnimation); }

void ObjectForPlacement::StartMoving() {
    Trigger(moveAnimation);
    block_ = true;
}

engine::Task<> ObjectForPlacement::MoveFlat(engine::Vector3 target, float speed) {
    auto& t = GetTransform();
    // Only x and y come from the target: an object at z 0 sent to a place at z 5 stays at 0.
    engine::Vector3 end{target.x, target.y, t.Position().z};
    auto move = engine::MoveTo(t, end, speed);
    move.SetSpeedBased().SetLink(GetGameObject());
    co_await move.Await(DestroyToken());
}

engine::Task<> ObjectForPlacement::PutOnLocation(Location& location, float speed, bool andClearAnimation) {
    // Cleared before the flight, so GetActivePlant stops reporting the object while it is still in
    // the air.
    isSelected_ = false;
    block_ = true;
    co_await MoveFlat(location.GetTransform().Position(), speed);
    audioService_->Play("correct_choice", SoundSource::MiniGame, 1.0f);
    Trigger(rightAnimation);
    co_await engine::Delay(0.2, DestroyToken());
    location.PlayPlacingAnimation(andClearAnimation);
}

engine::Task<> ObjectForPlacement::ReturnToSelectingArea(engine::GameObject& anchor, float speed) {
    Trigger(wrongAnimation);
    audioService_->Play("wrong_answer", SoundSource::MiniGame, 1.0f);
    co_await MoveFlat(anchor.GetTransform().Position(), speed);
    // Reached only on arrival, so presses during the flight back are ignored.
    block_ = false;
}

void ObjectForPlacement::OnPointerDown(const engine::PointerEventData&) {
    if (block_) return;
    audioService_->Play("tap", SoundSource::MiniGame, 1.0f);
    OnMouseDown.Raise(*this);
}

}  // namespace app
