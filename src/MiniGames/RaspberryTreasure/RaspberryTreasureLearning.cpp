/*
 * Plays the tutorial by letting trigger contacts drive a waiting task. DoPlay holds the runner,
 * starts the hand and waits on isPlaying_; an obstacle entering the zone makes the runner jump,
 * and a gift entering it goes to the bar and starts the timer that ends the wait.
 */
#include "MiniGames/RaspberryTreasure/RaspberryTreasureLearning.h"

#include "MiniGames/RaspberryTreasure/GiftsProgressBar.h"
#include "MiniGames/RaspberryTreasure/RaspberryTreasureGift.h"
#include "MiniGames/RaspberryTreasure/RaspberryTreasureTags.h"
#include "MiniGames/RaspberryTreasure/Runner.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/Delay.h"
#include "engine/tasks/OperationCanceled.h"

namespace app {

void RaspberryTreasureLearning::Construct(ISaveLoadService& saveLoadService, Runner& runner,
                                          GiftsProgressBar& progressBar, IHelpHand& helpHandService) {
    MiniGameLearning::Construct(saveLoadService);
    runner_ = &runner;
    progressBar_ = &progressBar;
    helpHandService_ = &helpHandService;
}

engine::Task<> RaspberryTreasureLearning::DoPlay() {
    // While blocked, the runner ignores taps and its own trigger contacts, so the zone has to
    // start the jump and hand over the gift itself.
    runner_->SetBlocked(RunnerBlockReason::Tutorial, true);
    if (blur) blur->Show().Forget();
    // The hand goes with the tutorial, not only with its object: a zone that never sees an obstacle must
    // not leave it waiting on the runner.
    auto hand = engine::CancellationTokenSource::CreateLinked({DestroyToken()});
    CreateHelpHand(hand.Token());
    // Raised before the wait, which would otherwise end at once; contacts that come earlier are
    // ignored.
    isPlaying_ = true;
    co_await engine::WaitWhile([this] { return isPlaying_; }, DestroyToken());
    hand.Cancel();
    runner_->SetBlocked(RunnerBlockReason::Tutorial, false);
    if (blur) co_await blur->Hide();
    GetGameObject().SetActive(false);
}

void RaspberryTreasureLearning::CreateHelpHand(engine::CancellationToken token) {
    auto& runnerObject = runner_->GetGameObject();
    HelpHandSequence sequence(runner_->GetTransform().Position() + engine::Vector3{0.0f, 0.0f, -1.0f});
    sequence.Wait(1.0f)
        .Show(0.4f)
        .MoveTo(runnerObject, 0.3f)
        .AttachTo(runnerObject, [this] { return isJumpStarted_; }, {0.0f, 0.0f, -1.0f})
        .Click()
        .Wait(0.2f)
        .Hide();
    helpHandService_->PlaySequence(std::move(sequence), token).Forget();
}

void RaspberryTreasureLearning::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!isPlaying_) return;
    if (other.CompareTag(RaspberryTreasureTags::Obstacles)) {
        isJumpStarted_ = true;
        // Called directly because the block is checked in the runner's Update, not in JumpHandler.
        runner_->JumpHandler().Forget();
    } else if (other.CompareTag(RaspberryTreasureTags::Gifts)) {
        if (auto* gift = other.GetGameObject().GetComponent<RaspberryTreasureGift>()) {
            progressBar_->AddGift(*gift);
            TakeGift(DestroyToken()).Forget();
        }
    }
}

engine::Task<> RaspberryTreasureLearning::TakeGift(engine::CancellationToken token) {
    // Clearing the flag after 1.2 s ends the wait in DoPlay, which then frees the runner.
    co_await engine::Delay(1.2, token);
    isPlaying_ = false;
}

}  // namespace app
