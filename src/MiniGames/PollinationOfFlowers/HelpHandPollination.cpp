/*
 * Picks the flower at the moment the hint is shown, then plays one hand gesture from the anchor to
 * that flower.
 */
#include "MiniGames/PollinationOfFlowers/HelpHandPollination.h"

#include "MiniGames/PollinationOfFlowers/Flower.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace app {

Flower* HelpHandPollination::Target() const {
    // Until Construct has run there are no glades, which counts as nothing to point at.
    if (!glades_) return nullptr;
    for (auto* glade : *glades_) {
        for (auto* flower : glade->flowers) {
            if (!flower->IsPollinated()) return flower;
        }
    }
    return nullptr;
}

engine::Task<> HelpHandPollination::ShowHelpHand(engine::CancellationToken token) {
    auto* flower = Target();
    if (!flower) co_return;
    HelpHandSequence sequence(handAnchor->GetTransform().Position());
    sequence.Show(0.01f).MoveTo(flower->GetGameObject(), 0.5f).Click().Wait(0.5f).Hide();
    co_await helpHandService_->PlaySequence(std::move(sequence), token);
}

}  // namespace app
