#pragma once
#include <vector>

#include "Services/DragAndDrop/DragAndDropService.h"
#include "engine/core/Event.h"
#include "engine/di/Deps.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

namespace app {

class PickedItem;

// Drags the pressed item with the finger and flies items into the bucket. An item goes to the bucket as
// soon as it is over the bucket zone or the finger lets it go anywhere: OnDropped names it, possibly more
// than once (the zone test repeats while the item stays in it), and the bucket counts it once.
class ItemMover : public engine::Component {
public:
    using ConstructInject = engine::Deps<DragAndDropService>;

    // World units per second, for both games.
    float raspberrySpeed = 6.0f;
    std::vector<engine::GameObject*> itemMoveTrajectory;
    engine::BoxCollider2D* targetCollider = nullptr;

    void Construct(DragAndDropService& dragAndDropService) { dragAndDropService_ = &dragAndDropService; }

    void DragItem(PickedItem& pickedItem);
    // Along the waypoints, linearly, at raspberrySpeed; ends early (cancelled) when this mover goes.
    engine::Task<> MoveItem(PickedItem& pickedItem);
    bool InsideTargetCollider(const PickedItem& pickedItem) const;
    bool IsDragNow() const { return isDragNow_; }

    engine::Event<PickedItem&> OnDropped;
    engine::Event<PickedItem&> OnDrag;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    DragAndDropService* dragAndDropService_ = nullptr;
    bool isDragNow_ = false;
    engine::Ref<PickedItem> item_;
};

}  // namespace app
