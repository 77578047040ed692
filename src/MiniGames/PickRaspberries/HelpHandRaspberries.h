#pragma once
#include "MiniGames/PickingBase/ItemsContainer.h"
#include "Services/HelpHand/IdleHintDriver.h"
#include "engine/di/Deps.h"

namespace app {

class PickedItem;

// The raspberry hint: the hand taps the first berry that is on the scene (on its place, or still fading
// after landing), where it is in the world; with every berry hidden there is nothing to show.
class HelpHandRaspberries : public IdleHintDriver {
public:
    using ConstructInject = engine::Deps<ItemsContainer, IHelpHand>;

    void Construct(ItemsContainer& itemsContainer, IHelpHand& helpHandService) {
        itemsContainer_ = &itemsContainer;
        helpHandService_ = &helpHandService;
    }

    PickedItem* Target() const;

protected:
    engine::Task<> ShowHelpHand(engine::CancellationToken token) override;

private:
    ItemsContainer* itemsContainer_ = nullptr;
};

}  // namespace app
