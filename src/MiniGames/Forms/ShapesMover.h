#pragma once
#include <memory>

#include "Services/DragAndDrop/DragAndDropService.h"
#include "UI/Drag/DragBlock.h"
#include "engine/core/Event.h"
#include "engine/core/Vector3.h"
#include "engine/di/Deps.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/Task.h"

namespace app {

class Groove;
class Shape;

// Drags one shape at a time and flies shapes to their places. Drag does nothing while the mover is blocked;
// otherwise it lifts the shape, remembers where it was and hands it to the drag service; when the finger
// lets go the mover is free again and OnDropped names the shape (what the drop means is the game's). A game
// blocks the mover while it handles a drop. Flights are world-space moves with the default ease; their waits
// end when the shape or the mover goes. A shape still dragged when the mover goes is let go without a drop.
class ShapesMover : public engine::Component {
public:
    using ConstructInject = engine::Deps<DragAndDropService>;

    float moveToStartDuration = 1.0f;
    float moveToGrooveDuration = 0.2f;
    float moveToPositionDuration = 0.5f;

    void Construct(DragAndDropService& dragAndDropService);

    bool Block() const { return dragBlock_ && dragBlock_->IsBlocked(); }
    void SetBlock(bool block);

    void Drag(Shape& shape);
    // Back to where the latest drag began; the shape ignores presses on the way.
    engine::Task<> MoveToStart(Shape& shape);
    engine::Task<> MoveToPosition(Shape& shape, engine::Vector3 position);
    engine::Task<> MoveToGroove(Shape& shape, Groove& groove);

    engine::Vector3 LastShapeStartPosition() const { return lastShapeStartPosition_; }

    engine::Event<Shape&> OnDropped;

protected:
    void OnDestroy() override;

private:
    engine::Task<> Fly(Shape& shape, engine::Vector3 position, float duration);

    std::unique_ptr<DragBlock> dragBlock_;
    engine::Vector3 lastShapeStartPosition_{};
};

}  // namespace app
