/*
 * Hands a pressed item to the drag service and reports its drop by one of two paths: the service's
 * release callback or the zone test in Update. Both work on the item and drag flag that DragItem
 * stores. MoveItem stands apart from dragging and flies whatever item it is given.
 */
#include "MiniGames/PickingBase/ItemMover.h"

#include <cmath>

#include "MiniGames/PickingBase/PickedItem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"

namespace app {

void ItemMover::DragItem(PickedItem& pickedItem) {
    item_ = engine::Ref<PickedItem>(pickedItem);
    isDragNow_ = true;
    engine::Ref<ItemMover> self(this);
    engine::Ref<PickedItem> dropped(pickedItem);
    dragAndDropService_->Attach(pickedItem.GetTransform(), [self, dropped] {
        // The mover or the item may be gone by the time this callback runs, so both references are
        // checked first.
        if (!self || !dropped) return;
        self->OnDropped(*dropped);
        self->isDragNow_ = false;
    });
    OnDrag(pickedItem);
}

void ItemMover::Update() {
    PickedItem* item = item_.Get();
    if (!isDragNow_ || !item || !InsideTargetCollider(*item)) return;
    dragAndDropService_->Detach(item->GetTransform());
    OnDropped(*item);
}

bool ItemMover::InsideTargetCollider(const PickedItem& pickedItem) const {
    // Without a collider no item is ever inside, and only the release callback can drop it.
    if (!targetCollider) return false;
    engine::Vector3 p = pickedItem.GetTransform().Position();
    return targetCollider->OverlapPoint({p.x, p.y});
}

engine::Task<> ItemMover::MoveItem(PickedItem& pickedItem) {
    auto& t = pickedItem.GetTransform();
    for (auto* waypoint : itemMoveTrajectory) {
        engine::Vector3 from = t.Position();
        engine::Vector3 to = waypoint->GetTransform().Position();
        float dx = to.x - from.x;
        float dy = to.y - from.y;
        // Planar distance over speed keeps the pace even across unequal legs: 3 units at speed 6
        // take 0.5 seconds.
        float duration = std::sqrt(dx * dx + dy * dy) / raspberrySpeed;
        auto move = engine::MoveTo(t, to, duration);
        move.SetEase(engine::Ease::Linear);
        co_await move.Await(DestroyToken());
    }
}

void ItemMover::OnDestroy() {
    // The drag service outlives the scene: it must not keep moving one of its items.
    if (auto* item = item_.Get()) dragAndDropService_->Detach(item->GetTransform());
}

}  // namespace app
