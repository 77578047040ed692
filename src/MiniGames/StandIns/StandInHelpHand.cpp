/*
 * Turns each step of a hand sequence into a wait, one after another, while playing_ counts the
 * sequences under way. The token goes to each of those waits.
 */
#include "MiniGames/StandIns/StandInHelpHand.h"

#include "engine/tasks/Delay.h"

namespace app {

engine::Task<> StandInHelpHand::PlaySequence(HelpHandSequence sequence, engine::CancellationToken token) {
    // The destructor lowers the count however the coroutine ends, so two overlapping sequences
    // read 2 and drop back to 0.
    struct Count {
        int& n;
        explicit Count(int& c) : n(c) { ++n; }
        ~Count() { --n; }
    } count(playing_);
    for (const auto& step : sequence.Steps()) {
        switch (step.kind) {
            case HelpHandStep::Kind::Click: co_await engine::Delay(ClickSeconds, token); break;
            case HelpHandStep::Kind::AttachTo: {
                auto until = step.until;
                co_await engine::WaitUntil(until, token);
                break;
            }
            case HelpHandStep::Kind::Hide: break;
            default: co_await engine::Delay(step.duration, token); break;
        }
    }
}

}  // namespace app
