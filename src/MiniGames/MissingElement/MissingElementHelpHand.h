#pragma once
#include "Services/HelpHand/IdleHintDriver.h"
#include "engine/di/Deps.h"

namespace app {

class RightPanelFitter;

// The missing-element hint: after 5 quiet seconds the hand goes from its anchor to the first shape waiting on
// the panel and taps it; with none waiting there is nothing to hint at.
class MissingElementHelpHand final : public IdleHintDriver {
public:
    using ConstructInject = engine::Deps<IHelpHand>;

    RightPanelFitter* rightPanelFitter = nullptr;

    MissingElementHelpHand() { cooldown = 5; }
    void Construct(IHelpHand& helpHandService) { helpHandService_ = &helpHandService; }

    // The panel place the next hint points at; null when none holds a shape.
    engine::GameObject* Target() const;

protected:
    engine::Task<> ShowHelpHand(engine::CancellationToken token) override;
};

}  // namespace app
