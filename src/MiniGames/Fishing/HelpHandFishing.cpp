/*
 * Picks the first fish whose type matches the customer's wish and plays one hand sequence on it,
 * from the hand anchor to a tap.
 */
#include "MiniGames/Fishing/HelpHandFishing.h"

#include "MiniGames/Fishing/Customer.h"
#include "MiniGames/Fishing/Fish.h"
#include "MiniGames/Fishing/Sea.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace app::fishing {

Fish* HelpHandFishing::Target() const {
    if (!sea_ || !customer_ || customer_->WantedFish().empty()) return nullptr;
    for (auto* fish : sea_->Fishes()) {
        if (fish->FishType() == customer_->WantedFish()) return fish;
    }
    return nullptr;
}

engine::Task<> HelpHandFishing::ShowHelpHand(engine::CancellationToken token) {
    // The fish is chosen once per hint, so a wish that changes while the hand moves does not
    // redirect this sequence.
    Fish* fish = Target();
    if (!fish) co_return;
    HelpHandSequence sequence(handAnchor->GetTransform().Position());
    sequence.Show(0.01f).MoveTo(fish->GetGameObject(), 0.5f).Click().Wait(0.5f).Hide();
    co_await helpHandService_->PlaySequence(std::move(sequence), token);
}

}  // namespace app::fishing
