#pragma once
#include "Services/HelpHand/Commands/IHelpHandCommand.h"

namespace app {

// A cancellable pause on game time.
class WaitCommand final : public IHelpHandCommand {
public:
    explicit WaitCommand(float duration) : duration_(duration) {}
    engine::Task<> Play(engine::Ref<HelpHand> hand, engine::CancellationToken token) const override;

private:
    float duration_;
};

}  // namespace app
