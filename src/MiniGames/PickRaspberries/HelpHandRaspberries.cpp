/*
 * Plays the idle hint's hand movement towards the first active berry in the container's order.
 */
#include "MiniGames/PickRaspberries/HelpHandRaspberries.h"

#include "MiniGames/PickingBase/PickedItem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace app {

PickedItem* HelpHandRaspberries::Target() const {
    for (auto* item : itemsContainer_->Items()) {
        if (item->IsActiveAndEnabled()) return item;
    }
    return nullptr;
}

engine::Task<> HelpHandRaspberries::ShowHelpHand(engine::CancellationToken token) {
    // Chosen afresh at each showing, so the hint keeps up with the berries that are left; null
    // ends it without calling the hand service.
    PickedItem* target = Target();
    if (!target) co_return;
    HelpHandSequence sequence(handAnchor->GetTransform().Position());
    sequence.Show(0.01f).MoveTo(target->GetGameObject(), 0.5f).Click().Wait(0.5f).Hide();
    co_await helpHandService_->PlaySequence(std::move(sequence), token);
}

}  // namespace app
