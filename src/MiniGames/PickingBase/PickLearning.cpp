/*
 * Plays the tutorial as one sequence: overlay, hand, pick sound, then the flight into the bucket,
 * each awaited step holding back the next. The item must be set before DoPlay runs, while the
 * overlay and the hand's anchor are optional.
 */
#include "MiniGames/PickingBase/PickLearning.h"

#include "MiniGames/PickingBase/Bucket.h"
#include "MiniGames/PickingBase/PickedItem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace app {

void PickLearning::Construct(ISaveLoadService& saveLoadService, Bucket& bucket, IHelpHand& helpHandService,
                             AudioService& audioService, PickCarrotsConfig& pickCarrotsConfig) {
    MiniGameLearning::Construct(saveLoadService);
    bucket_ = &bucket;
    helpHandService_ = &helpHandService;
    audioService_ = &audioService;
    pickCarrotsConfig_ = &pickCarrotsConfig;
}

bool PickLearning::DemonstrationCounts() const {
    return !(miniGame == MiniGameNames::PickCarrots && pickCarrotsConfig_->IsOnboardingConfig());
}

engine::Task<> PickLearning::DoPlay() {
    if (blur) blur->Show().Forget();
    // Without an anchor the hand starts from the world origin.
    HelpHandSequence sequence(startHelpHandAnchor ? startHelpHandAnchor->GetTransform().Position()
                                                  : engine::Vector3{});
    sequence.Show(0.4f).MoveTo(item->GetGameObject(), moveDuration).Wait(0.2f).Click().Wait(0.6f).Hide();
    co_await helpHandService_->PlaySequence(std::move(sequence), DestroyToken());

    audioService_->Play(AudioName::take_berry, SoundSource::MiniGame).Forget();
    // Unblocking has to come before the press below, because PickedItem::Press ignores a blocked
    // item.
    item->SetBlock(false);
    // A carrot is pulled by a press of its own; a berry is only carried.
    if (miniGame != MiniGameNames::PickRaspberries) item->Press();
    // Waiting here keeps the overlay up until the bucket has finished taking the item.
    co_await bucket_->PutItemInside(*item, DemonstrationCounts());

    if (blur) {
        blur->Hide().Forget();
        blur->spriteRenderer->GetGameObject().SetActive(false);
    }
}

// Switches the overlay off at once, with no fade to wait for.
engine::Task<> PickLearning::DisableBlur() {
    if (blur) blur->spriteRenderer->GetGameObject().SetActive(false);
    co_return;
}

}  // namespace app
