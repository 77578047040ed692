#pragma once
#include "Services/HelpHand/Commands/IHelpHandCommand.h"

namespace app {

// A press: the hand swells to 1.2 times its base scale and back, 0.3 s each way with the default ease. The
// step completes at once, so the press plays over the next step.
class ClickCommand final : public IHelpHandCommand {
public:
    static constexpr float Multiplyer = 1.2f;
    static constexpr float Duration = 0.6f;
    engine::Task<> Play(engine::Ref<HelpHand> hand, engine::CancellationToken token) const override;
};

}  // namespace app
