#pragma once
#include "MiniGames/IHelpHand.h"
#include "engine/di/Types.h"

namespace app {

// The hand's timing without a hand, until the help-hand service takes over: each step takes its time (a
// click 0.3 s), an attachment lasts until its condition holds.
class StandInHelpHand final : public IHelpHand {
public:
    using Interfaces = engine::Types<IHelpHand>;
    static constexpr float ClickSeconds = 0.3f;

    engine::Task<> PlaySequence(HelpHandSequence sequence, engine::CancellationToken token) override;
    int Playing() const { return playing_; }

private:
    int playing_ = 0;
};

}  // namespace app
