/*
 * Sets the position directly and returns a completed task; when the hand is gone the step does
 * nothing.
 */
#include "Services/HelpHand/Commands/TeleportCommand.h"

#include "Services/HelpHand/HelpHand.h"
#include "engine/scene/Transform.h"

namespace app {

engine::Task<> TeleportCommand::Play(engine::Ref<HelpHand> hand, engine::CancellationToken) const {
    if (hand) hand->GetTransform().SetPosition(position_);
    return engine::CompletedTask();
}

}  // namespace app
