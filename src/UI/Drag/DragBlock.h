#pragma once
#include <functional>
#include <memory>

#include "Services/DragAndDrop/DragAndDropService.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace app {

// The one-drag-at-a-time flag of a drag game's mover. TryDrag does nothing while blocked; otherwise it
// blocks and attaches the item to the drag service with the given drop callback. When the finger lets go,
// the flag is cleared before the callback runs; a life cycle whose drop handling takes time calls Block()
// at its start and Unblock() at its end, so drops never overlap.
//
// A drag that can no longer end in a drop (its item destroyed, or replaced on the drag service by another
// attach) no longer blocks, so the mover is never stuck; a drop that comes after this flag has gone (its
// mover destroyed) is ignored. The drag service outlives the scenes: a mover that goes while its item is
// still held calls LetGo, which hands the item back without a drop.
class DragBlock {
public:
    explicit DragBlock(DragAndDropService& service) : service_(service) {}
    DragBlock(const DragBlock&) = delete;
    DragBlock& operator=(const DragBlock&) = delete;

    bool IsBlocked() const { return handling_ || DragInProgress(); }
    void Block() { handling_ = true; }
    void Unblock() {
        handling_ = false;
        dragged_.Reset();
    }
    void SetBlocked(bool blocked) {
        if (blocked) {
            Block();
        } else {
            Unblock();
        }
    }

    // Detaches the item this flag's latest drag still holds, without a drop; nothing once it was dropped or
    // when the service holds another item.
    void LetGo() {
        engine::GameObject* item = held_.Get();
        held_.Reset();
        if (!item) return;
        engine::Transform* attached = service_.Attached();
        if (attached && &attached->GetGameObject() == item) service_.Detach(*attached);
    }

    // True when the drag started.
    bool TryDrag(engine::Transform& item, std::function<void()> onDrop) {
        if (IsBlocked()) return false;
        dragged_ = engine::Ref<engine::GameObject>(&item.GetGameObject());
        held_ = dragged_;
        std::weak_ptr<DragBlock*> self = self_;
        service_.Attach(item, [self, onDrop = std::move(onDrop)] {
            auto alive = self.lock();
            if (!alive) return;
            (*alive)->held_.Reset();
            (*alive)->Unblock();
            if (onDrop) onDrop();
        });
        return true;
    }

private:
    bool DragInProgress() const {
        engine::GameObject* item = dragged_.Get();
        if (!item) return false;
        engine::Transform* attached = service_.Attached();
        return attached && &attached->GetGameObject() == item;
    }

    DragAndDropService& service_;
    bool handling_ = false;
    engine::Ref<engine::GameObject> dragged_;
    engine::Ref<engine::GameObject> held_;  // until its drop, whatever Unblock does meanwhile
    std::shared_ptr<DragBlock*> self_ = std::make_shared<DragBlock*>(this);
};

}  // namespace app
