/*
 * Plays one guided catch by running the game's own steps in order: a fish, the customer's wish,
 * the hand, the press. The fish has to exist before the customer asks, because the hand then
 * searches the sea for the wanted type.
 */
#include "MiniGames/Fishing/FishingLearning.h"

#include "MiniGames/Fishing/Customer.h"
#include "MiniGames/Fishing/Fish.h"
#include "MiniGames/Fishing/HelpHandAnchor.h"
#include "MiniGames/Fishing/Sea.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/Delay.h"

namespace app::fishing {

engine::Task<> FishingLearning::DoPlay() {
    if (blur) co_await blur->Show();
    sea_->CreateNewFish();
    co_await customer_->UpdateWantedFish();
    engine::Ref<Fish> wanted;
    for (auto* fish : sea_->Fishes()) {
        if (fish->FishType() == customer_->WantedFish()) {
            wanted = fish;
            break;
        }
    }
    if (wanted) {
        HelpHandSequence sequence(handAnchor ? handAnchor->GetTransform().Position() : engine::Vector3{});
        sequence.Show(0.01f).MoveTo(wanted->GetGameObject(), 0.8f).Click().Hide();
        co_await helpHandService_->PlaySequence(std::move(sequence), DestroyToken());
        // Checked again because the fish may have gone while the hand was playing. The press
        // raises OnFishClicked, as a child's tap does.
        if (wanted) wanted->Press();
    }
    co_await engine::Delay(1.5, DestroyToken());
    if (blur) blur->Hide().Forget();
}

}  // namespace app::fishing
