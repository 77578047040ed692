/*
 * Starts drags through a DragBlock and flies shapes with tweens. Drag stores the start position,
 * the drop raises OnDropped, and the three public flights all go through Fly. Only one start
 * position is kept, so MoveToStart suits the shape dragged last.
 */
#include "MiniGames/Forms/ShapesMover.h"

#include "MiniGames/Forms/Groove.h"
#include "MiniGames/Forms/Shape.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"

namespace app {

void ShapesMover::Construct(DragAndDropService& dragAndDropService) {
    dragBlock_ = std::make_unique<DragBlock>(dragAndDropService);
}

void ShapesMover::SetBlock(bool block) {
    if (dragBlock_) dragBlock_->SetBlocked(block);
}

void ShapesMover::Drag(Shape& shape) {
    // Checked before anything changes, or a refused drag would lift the shape and overwrite the
    // position the earlier one returns to.
    if (!dragBlock_ || dragBlock_->IsBlocked()) return;
    shape.Move();
    lastShapeStartPosition_ = shape.GetTransform().Position();
    // If the shape is gone by the time of the drop, the reference tests false and no event is
    // raised.
    engine::Ref<Shape> ref(&shape);
    dragBlock_->TryDrag(shape.GetTransform(), [this, ref] {
        if (ref) OnDropped.Raise(*ref);
    });
}

void ShapesMover::OnDestroy() {
    if (dragBlock_) dragBlock_->LetGo();
}

engine::Task<> ShapesMover::Fly(Shape& shape, engine::Vector3 position, float duration) {
    auto tween = engine::MoveTo(shape.GetTransform(), position, duration);
    tween.SetLink(shape.GetGameObject());
    co_await tween.Await(DestroyToken());
}

engine::Task<> ShapesMover::MoveToStart(Shape& shape) {
    engine::Ref<Shape> ref(&shape);
    shape.SetBlock(true);
    co_await Fly(shape, lastShapeStartPosition_, moveToStartDuration);
    // The shape may have been destroyed during the flight, so it is reached through the checked
    // reference.
    if (ref) ref->SetBlock(false);
}

engine::Task<> ShapesMover::MoveToPosition(Shape& shape, engine::Vector3 position) {
    return Fly(shape, position, moveToPositionDuration);
}

engine::Task<> ShapesMover::MoveToGroove(Shape& shape, Groove& groove) {
    return Fly(shape, groove.ShapeAnchor().GetTransform().Position(), moveToGrooveDuration);
}

}  // namespace app
