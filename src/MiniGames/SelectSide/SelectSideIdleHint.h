#pragma once
#include "MiniGames/SelectSide/ObjectsForPlacementContainer.h"
#include "Services/HelpHand/IdleHintDriver.h"
#include "engine/di/Deps.h"

namespace app {


// The side-sorting hint: the hand goes from its anchor to the side where the offered object belongs and
// taps once; with no object offered there is nothing to hint at.
class SelectSideIdleHint : public IdleHintDriver {
public:
    using ConstructInject = engine::Deps<ObjectsForPlacementContainer, IHelpHand>;

    engine::GameObject* leftSide = nullptr;
    engine::GameObject* rightSide = nullptr;

    void Construct(ObjectsForPlacementContainer& container, IHelpHand& helpHandService) {
        container_ = &container;
        helpHandService_ = &helpHandService;
    }

protected:
    engine::Task<> ShowHelpHand(engine::CancellationToken token) override;

private:
    ObjectsForPlacementContainer* container_ = nullptr;
};

}  // namespace app
