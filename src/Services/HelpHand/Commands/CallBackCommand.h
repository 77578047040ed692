#pragma once
#include <functional>

#include "Services/HelpHand/Commands/IHelpHandCommand.h"

namespace app {

// Runs the caller's step and waits for it. The sequence's token is not handed on: the callback decides
// itself how it ends.
class CallBackCommand final : public IHelpHandCommand {
public:
    explicit CallBackCommand(std::function<engine::Task<>()> callBack) : callBack_(std::move(callBack)) {}
    engine::Task<> Play(engine::Ref<HelpHand> hand, engine::CancellationToken token) const override;

private:
    std::function<engine::Task<>()> callBack_;
};

}  // namespace app
