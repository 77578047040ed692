#pragma once
#include <vector>

#include "MiniGames/IHelpHand.h"
#include "engine/di/Types.h"
#include "engine/tasks/Delay.h"

namespace app::testing {

// A hand that shows nothing: it keeps each demonstration it is given and takes as long as its steps would
// (a hide 0.4 s, a click nothing).
struct RecordingHelpHand final : IHelpHand {
    using Interfaces = engine::Types<IHelpHand>;
    std::vector<HelpHandSequence> played;

    engine::Task<> PlaySequence(HelpHandSequence sequence, engine::CancellationToken token) override {
        double seconds = 0.0;
        for (const auto& step : sequence.Steps()) {
            seconds += step.kind == HelpHandStep::Kind::Hide ? 0.4 : step.duration;
        }
        played.push_back(std::move(sequence));
        co_await engine::Delay(seconds, token);
    }
};

}  // namespace app::testing
