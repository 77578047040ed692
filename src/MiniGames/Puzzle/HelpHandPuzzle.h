#pragma once
#include "Services/HelpHand/IdleHintDriver.h"
#include "engine/di/Deps.h"

namespace app {

class UIButton;

// The puzzle's hint: after an idle window the hand taps the same button every time, whatever the board
// shows.
class HelpHandPuzzle final : public IdleHintDriver {
public:
    using ConstructInject = engine::Deps<IHelpHand>;

    UIButton* target = nullptr;

    HelpHandPuzzle() { cooldown = 6; }
    void Construct(IHelpHand& helpHandService) { helpHandService_ = &helpHandService; }

protected:
    engine::Task<> ShowHelpHand(engine::CancellationToken token) override;
};

}  // namespace app
