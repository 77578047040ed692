/*
 * Builds the hand's sequence around the offered object: the container finds that object and tells
 * its side, and the matching side object becomes the target.
 */
#include "MiniGames/SelectSide/SelectSideIdleHint.h"

#include "MiniGames/SelectSide/ObjectsForPlacementContainer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace app {

engine::Task<> SelectSideIdleHint::ShowHelpHand(engine::CancellationToken token) {
    auto* offered = container_->GetActivePlant();
    if (!offered) co_return;
    // Everything not in the current phase's right list points the hand left.
    engine::GameObject* target = container_->BelongsToRightSide(*offered) ? rightSide : leftSide;
    HelpHandSequence sequence(handAnchor->GetTransform().Position());
    sequence.Show(0.01f).MoveTo(*target, 0.5f).Click().Wait(0.5f).Hide();
    co_await helpHandService_->PlaySequence(std::move(sequence), token);
}

}  // namespace app
