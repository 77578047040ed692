/*
 * Chooses the pad for the idle hint and plays the hand's gesture over it. The target is worked out
 * anew from the tapped marks each time a hint is shown, so no progress is stored here.
 */
#include "MiniGames/Frog/HelpHandFrog.h"

#include "MiniGames/Frog/Leaf.h"
#include "MiniGames/Frog/LeafsWay.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace app::frog_game {

Leaf* HelpHandFrog::Target() const {
    if (!leafsWay_) return nullptr;
    for (auto* leaf : leafsWay_->Leaves()) {
        if (!leaf->IsClicked) return leaf;
    }
    return nullptr;
}

engine::Task<> HelpHandFrog::ShowHelpHand(engine::CancellationToken token) {
    Leaf* leaf = Target();
    if (!leaf) co_return;
    HelpHandSequence sequence(handAnchor->GetTransform().Position());
    // The sequence gets the pad's position as it is now, not the pad itself.
    sequence.Show(0.01f).Move(leaf->GetTransform().Position(), 0.7f).Click().Wait(0.5f).Hide();
    co_await helpHandService_->PlaySequence(std::move(sequence), token);
    engine::Log::Error("Hand Created");
}

}  // namespace app::frog_game
