#pragma once
#include "Services/HelpHand/Commands/IHelpHandCommand.h"

namespace app {

// Fades the hand out from opaque, whatever its alpha, with the default ease, then hides its object.
class HideCommand final : public IHelpHandCommand {
public:
    static constexpr float Duration = 0.4f;
    engine::Task<> Play(engine::Ref<HelpHand> hand, engine::CancellationToken token) const override;
};

}  // namespace app
