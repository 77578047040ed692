#pragma once
#include <functional>

#include "Services/DragAndDrop/DragAndDropService.h"
#include "engine/scene/Transform.h"

namespace app {

// The one-drag-at-a-time flag of a drag game's mover. TryDrag does nothing while blocked; otherwise it
// blocks and attaches the item to the drag service with the given drop callback. When the finger lets go,
// the flag is cleared before the callback runs; a life cycle whose drop handling takes time calls Block()
// at its start and Unblock() at its end, so drops never overlap.
class DragBlock {
public:
    explicit DragBlock(DragAndDropService& service) : service_(service) {}

    bool IsBlocked() const { return blocked_; }
    void Block() { blocked_ = true; }
    void Unblock() { blocked_ = false; }

    // True when the drag started.
    bool TryDrag(engine::Transform& item, std::function<void()> onDrop) {
        if (blocked_) return false;
        blocked_ = true;
        service_.Attach(item, [this, onDrop = std::move(onDrop)] {
            blocked_ = false;
            if (onDrop) onDrop();
        });
        return true;
    }

private:
    DragAndDropService& service_;
    bool blocked_ = false;
};

}  // namespace app
