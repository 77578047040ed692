#pragma once
#include "Services/HelpHand/Commands/IHelpHandCommand.h"

namespace app {

// Shows the hand and fades it in from transparent with the default ease; the step lasts the fade's
// duration (a cancellable delay running alongside it).
class ShowCommand final : public IHelpHandCommand {
public:
    static constexpr float DefaultDuration = 0.4f;
    explicit ShowCommand(float duration = DefaultDuration) : duration_(duration) {}
    engine::Task<> Play(engine::Ref<HelpHand> hand, engine::CancellationToken token) const override;

private:
    float duration_;
};

}  // namespace app
