#pragma once
#include "Services/HelpHand/Commands/IHelpHandCommand.h"
#include "engine/core/Vector3.h"

namespace app {

// Puts the hand at a world position at once.
class TeleportCommand final : public IHelpHandCommand {
public:
    explicit TeleportCommand(engine::Vector3 position) : position_(position) {}
    engine::Task<> Play(engine::Ref<HelpHand> hand, engine::CancellationToken token) const override;

private:
    engine::Vector3 position_;
};

}  // namespace app
