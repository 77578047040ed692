/*
 * Plays the tutorial: dims the scene, spawns the items, shows the hand and slides the blocked
 * catcher under the gift. It then waits until something is caught or both items are gone. End
 * undoes the setup on normal completion and on cancellation.
 */
#include "MiniGames/CatchFood/CatchFoodLearning.h"

#include "MiniGames/CatchFood/CatchableItem.h"
#include "MiniGames/CatchFood/CatcherController.h"
#include "MiniGames/CatchFood/FallingItemsSpawner.h"
#include "MiniGames/RaspberryTreasure/GiftsProgressBar.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/Delay.h"
#include "engine/tasks/OperationCanceled.h"
#include "engine/tween/DelayedCall.h"
#include "engine/tween/TransformTweens.h"

namespace app::catch_food {

// A wrong item counts too: any catch ends the demonstration.
void CatchFoodLearning::OnCaughtItem(CatchableItem&) { isCaught_ = true; }

engine::Task<> CatchFoodLearning::DoPlay() {
    isPlaying_ = true;
    // End may run while the scene is being torn down, so it reaches these two through references
    // that can be tested.
    catcherRef_ = engine::Ref<CatcherController>(catcher_);
    blurRef_ = engine::Ref<Blur>(blur);
    try {
        co_await Demonstrate();
    } catch (const engine::OperationCanceled&) {
        // Cleans up before passing the cancellation on, or the catcher would stay blocked and the
        // overlay up.
        End();
        throw;
    }
    End();
}

engine::Task<> CatchFoodLearning::Demonstrate() {
    if (blur) blur->Show().Forget();
    // Subscribed before the items are spawned, so no catch can be missed.
    caught_ = catcher_->OnItemCaught.Subscribe([this](CatchableItem& item) { OnCaughtItem(item); });
    catcher_->Block(true);
    progressBar_->FillIconWithoutGift();
    detach_ = false;
    isCaught_ = false;
    engine::Ref<CatchableItem> gift(spawner_->SpawnForTutorial());
    // The wrong item is the spawner's newest child after the gift.
    engine::Ref<CatchableItem> wrong;
    for (auto* child : spawner_->GetTransform().Children()) {
        auto* item = child->GetGameObject().GetComponent<CatchableItem>();
        if (item && !item->IsCorrect()) wrong = engine::Ref<CatchableItem>(item);
    }
    if (gift) gift->Boost();
    ShowHand(catcher_->GetGameObject());
    auto token = DestroyToken();
    co_await engine::Delay(1.0, token);
    if (gift && catcherRef_) {
        // The gift's x is read once, when the slide starts.
        slide_ = engine::MoveXTo(catcherRef_->GetTransform(), gift->GetTransform().Position().x, showDuration);
        slide_.SetLink(catcherRef_->GetGameObject());
    }
    // A demonstration whose items have both gone uncaught must not hold the game.
    co_await engine::WaitUntil([&] { return isCaught_ || (!gift && !wrong); }, token);
}

void CatchFoodLearning::End() {
    // Read by the hand's AttachTo condition, which lets it leave the catcher.
    detach_ = true;
    // A catch before the slide's end gives the catcher to the child at once.
    slide_.Kill(false);
    if (catcherRef_) catcherRef_->Block(false);
    caught_.Reset();
    if (blurRef_) blurRef_->Hide().Forget();
    isPlaying_ = false;
}

void CatchFoodLearning::ShowHand(engine::GameObject& from) {
    engine::Vector3 at = from.GetTransform().Position();
    HelpHandSequence sequence(at);
    sequence.Show(showDuration / 3.0f)
        .MoveTo(from, showDuration * 0.5f)
        .Click()
        .AttachTo(from, [this] { return detach_; }, {})
        .OnLayer("MiniGame")
        .InSortingOrder(3);
    helpHand_->PlaySequence(std::move(sequence), DestroyToken()).Forget();
    // The click's sound, when the hand clicks.
    ISoundPlayer* audio = audio_;
    // Matches the hand's show and move times: with a showDuration of 1.2, 0.4 s plus 0.6 s puts
    // the sound at 1 s.
    engine::DelayedCall(showDuration / 3.0f + showDuration * 0.5f, [audio] {
        if (audio) audio->Play("Click", SoundSource::MiniGame, 1.0f);
    }, engine::TimeKind::Scaled).SetLink(GetGameObject());
}

}  // namespace app::catch_food
