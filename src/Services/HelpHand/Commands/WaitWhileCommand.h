#pragma once
#include <functional>

#include "Services/HelpHand/Commands/IHelpHandCommand.h"

namespace app {

// Waits, testing the predicate once a frame, until it returns false (at once when it already does).
class WaitWhileCommand final : public IHelpHandCommand {
public:
    explicit WaitWhileCommand(std::function<bool()> predicate) : predicate_(std::move(predicate)) {}
    engine::Task<> Play(engine::Ref<HelpHand> hand, engine::CancellationToken token) const override;

private:
    std::function<bool()> predicate_;
};

}  // namespace app
