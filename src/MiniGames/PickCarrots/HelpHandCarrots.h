#pragma once
#include "MiniGames/PickingBase/ItemsContainer.h"
#include "Services/HelpHand/IdleHintDriver.h"
#include "engine/di/Deps.h"

namespace app {

class PickedItem;

// The carrot hint: the hand taps the first carrot on the scene that has not been pulled yet; carrots left
// out of this game (the onboarding's choice, the carrot the tutorial's one stands in for) are no target.
class HelpHandCarrots : public IdleHintDriver {
public:
    using ConstructInject = engine::Deps<IHelpHand, ItemsContainer>;

    void Construct(IHelpHand& helpHandService, ItemsContainer& itemsContainer) {
        helpHandService_ = &helpHandService;
        itemsContainer_ = &itemsContainer;
    }

    PickedItem* Target() const;

protected:
    engine::Task<> ShowHelpHand(engine::CancellationToken token) override;

private:
    ItemsContainer* itemsContainer_ = nullptr;
};

}  // namespace app
