#pragma once
#include "MiniGames/IHelpHand.h"
#include "Services/HelpHand/HelpHandService.h"
#include "engine/di/Deps.h"
#include "engine/di/Types.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace app {

// Plays the games' hand demonstrations with the app's pointer hands: takes a hand from HelpHandService at
// the sequence's start and writes its steps into the shared builder in one go, so no other demonstration
// can slip in between. A step whose target is already gone ends the demonstration there with Hide.
class HelpHandServiceHand final : public IHelpHand {
public:
    using Inject = engine::Deps<HelpHandService>;
    using Interfaces = engine::Types<IHelpHand>;
    explicit HelpHandServiceHand(HelpHandService& helpHandService) : helpHandService_(helpHandService) {}

    engine::Task<> PlaySequence(HelpHandSequence sequence, engine::CancellationToken token) override;

private:
    // The service places a hand relative to an anchor; this one sits at the world origin in the persistent
    // scene, so a start point is its own offset.
    engine::Transform& Origin();

    HelpHandService& helpHandService_;
    engine::Ref<engine::GameObject> origin_;
};

}  // namespace app
