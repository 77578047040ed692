/*
 * Plays the tutorial as a chain of awaits, so the bee leaves only after the hand has finished and
 * the overlay lifts only after the bee is home.
 */
#include "MiniGames/PollinationOfFlowers/PollinationOfFlowersLearning.h"

#include "MiniGames/PollinationOfFlowers/Bee.h"
#include "MiniGames/PollinationOfFlowers/Flower.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace app {

engine::Task<> PollinationOfFlowersLearning::PlayLearning() {
    // Not awaited, so the hand starts while the overlay is still coming up.
    if (blur) blur->Show().Forget();
    HelpHandSequence sequence(helpHandAnchor ? helpHandAnchor->GetTransform().Position() : engine::Vector3{});
    sequence.Show(0.4f).MoveTo(learningFlower->GetGameObject(), moveDuration).Wait(0.2f).Click().Wait(0.4f).Hide();
    co_await helpHandService_->PlaySequence(std::move(sequence), DestroyToken());
    // The bee is sent directly, not through OnFlowerClicked, so the game's click handler and its
    // tap sound are bypassed.
    co_await bee_->PollinateFlower(*learningFlower);
    co_await bee_->MoveToStart();
    if (blur) co_await blur->Hide();
    if (usualFlower) usualFlower->GetGameObject().SetActive(true);
    if (blur) blur->GetGameObject().SetActive(false);
}

}  // namespace app
