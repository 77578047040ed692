/*
 * Plays the feeding tutorial on the live fridge. DoPlay looks for the item the squirrel wants,
 * ShowHand starts the hand on it, and the action given to SetCorrectMoveAction does the feeding.
 * The two run side by side and meet in detach_, which tells the hand when to let go. The request
 * and the fridge must be set before playing, or no item is found.
 */
#include "MiniGames/FeedTheAnimals/FeedAnimalsLearning.h"

#include "MiniGames/FeedTheAnimals/Animal.h"
#include "MiniGames/FeedTheAnimals/AnimalsContainer.h"
#include "MiniGames/FeedTheAnimals/FoodItem.h"
#include "MiniGames/FeedTheAnimals/FridgeContainer.h"
#include "MiniGames/IHelpHand.h"
#include "Services/Audio/AudioService.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/Delay.h"

namespace app::feed_animals {

void FeedAnimalsLearning::Construct(ISaveLoadService& saveLoadService, IHelpHand& helpHandService,
                                    AudioService& audioService, FridgeContainer& fridge,
                                    AnimalsContainer& animalsContainer) {
    MiniGameLearning::Construct(saveLoadService);
    helpHand_ = &helpHandService;
    audio_ = &audioService;
    fridge_ = &fridge;
    animalsContainer_ = &animalsContainer;
}

engine::Task<> FeedAnimalsLearning::DoPlay() {
    if (blur) blur->Show().Forget();
    FoodItem* item = nullptr;
    auto request = animalsContainer_->Squirrel().CurrentRequest();
    for (FoodItem* candidate : fridge_->GetAllItems()) {
        // Compares the kind of food, not the entry, and takes the first match.
        if (request && candidate->Data() && candidate->Data()->Type == *request) {
            item = candidate;
            break;
        }
    }
    if (!item) {
        if (blur) blur->Hide().Forget();
        co_return;
    }
    // The item may be destroyed during the wait; the move is then skipped, while the hand and
    // overlay still leave.
    engine::Ref<FoodItem> shown(item);
    // Cleared on each play, or a repeated tutorial would release the hand at once.
    detach_ = false;
    ShowHand(*item);
    co_await engine::Delay(helpHandShowDuration, DestroyToken());
    // The hand's tap.
    audio_->Play(AudioName::Click, SoundSource::MiniGame).Forget();
    if (playCorrectMove_ && shown) co_await playCorrectMove_(*shown.Get());
    // Set only after the move has ended, so the hand stays with the item all the way. The
    // half-length wait, 0.5 seconds by default, comes before the overlay hides.
    detach_ = true;
    co_await engine::Delay(helpHandShowDuration / 2.0, DestroyToken());
    if (blur) blur->Hide().Forget();
}

void FeedAnimalsLearning::ShowHand(FoodItem& item) {
    HelpHandSequence sequence(item.GetTransform().Position());
    sequence.OnLayer("MiniGame")
        .InSortingOrder(3)
        .Show(helpHandShowDuration)
        .Click()
        .AttachTo(item.GetGameObject(), [this] { return detach_; }, {0.0f, 0.0f, 0.0f});
    // Not awaited, since DoPlay keeps its own timing. The sequence reads detach_ through this, so
    // the destroy token has to stop it when the component goes.
    helpHand_->PlaySequence(std::move(sequence), DestroyToken()).Forget();
}

}  // namespace app::feed_animals
