/*
 * Runs the rounds of the catching game by joining the catcher, the catch rules, the gifts bar and
 * the spawner through events. A catch goes from the catcher to the game service, which answers
 * with a correct or a wrong catch, and a correct one puts its gift into the bar. When the bar
 * reports itself filled, the game goes to the next stage, changes from sea to space, or finishes.
 * These steps share the stage number, the world and the block flag, which is raised during a
 * change so that late catches have no effect.
 */
#include "MiniGames/CatchFood/CatchFoodMiniGameLifeCycle.h"

#include "MiniGames/CatchFood/BackgroundController.h"
#include "MiniGames/CatchFood/CatchFoodGameService.h"
#include "MiniGames/CatchFood/CatchFoodLearning.h"
#include "MiniGames/CatchFood/CatchableItem.h"
#include "MiniGames/CatchFood/CatcherController.h"
#include "MiniGames/CatchFood/CatcherVisualController.h"
#include "MiniGames/CatchFood/FallingItemsSpawner.h"
#include "MiniGames/RaspberryTreasure/GiftsProgressBar.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Delay.h"
#include "engine/tasks/OperationCanceled.h"

namespace app::catch_food {

CatchFoodMiniGameLifeCycle::CatchFoodMiniGameLifeCycle(
    AppStateMachine& appStateMachine, IGiveFivePresenter& giveFive, IMiniGameAnalytics& analyticsService,
    IMiniGameLoopActivity& miniGameLoopActivity, Transition& viewTransition, ISoundPlayer& audioService,
    engine::IHaptics& haptics, CatchFoodGameService& gameService, GiftsProgressBar& progressBar,
    CatcherController& catcher, FallingItemsSpawner& spawner, BackgroundController& backgroundController,
    CatchFoodLearning& learning)
    : DefaultMiniGameLifeCycle(appStateMachine, giveFive, analyticsService, miniGameLoopActivity, viewTransition),
      audio_(audioService),
      haptics_(haptics),
      gameService_(gameService),
      progressBar_(progressBar),
      catcher_(catcher),
      spawner_(spawner),
      backgroundController_(backgroundController),
      learning_(learning) {}

// The handlers are attached before Start runs, because the tutorial it plays can already produce
// catches and these must reach the bar.
void CatchFoodMiniGameLifeCycle::Initialize() {
    subscriptions_.push_back(gameService_.OnCorrectCaught.Subscribe([this](CatchableItem& i) { OnCorrect(i); }));
    subscriptions_.push_back(gameService_.OnWrongCaught.Subscribe([this](CatchableItem& i) { OnWrong(i); }));
    progressBar_.Init(currentMode_);
    subscriptions_.push_back(progressBar_.OnTakeAllGifts.Subscribe([this] { ProcessNewStage(); }));
    subscriptions_.push_back(progressBar_.OnFilled.Subscribe([this] { CheckGifts(); }));
    subscriptions_.push_back(
        catcher_.OnItemCaught.Subscribe([this](CatchableItem& item) { gameService_.ProcessCatch(item); }));
    Start().Forget();
}

// The subscriptions go first, so none of these events can call into this object while the base
// class is being disposed.
void CatchFoodMiniGameLifeCycle::Dispose() {
    subscriptions_.clear();
    DefaultMiniGameLifeCycle::Dispose();
}

engine::Task<> CatchFoodMiniGameLifeCycle::Start() {
    DefaultMiniGameLifeCycle::Start().Forget();
    co_await learning_.Play(true);
    spawner_.StartSpawn(0, GameMode::Sea);
}

void CatchFoodMiniGameLifeCycle::OnCorrect(CatchableItem& item) {
    if (block_) return;
    // OnCaught comes before AddGift: the item must be stopped and marked as caught by the time the
    // bar takes the gift out of it, since that is its sign to destroy itself.
    item.OnCaught();
    catcher_.PlayRight(currentMode_);
    audio_.Play("Catch_right_item", SoundSource::MiniGame, 1.0f);
    if (auto* gift = item.GiftView()) progressBar_.AddGift(*gift);
}

void CatchFoodMiniGameLifeCycle::OnWrong(CatchableItem& item) {
    if (block_) return;
    catcher_.PlayWrong(currentMode_);
    audio_.Play("Catch_wrong_item", SoundSource::MiniGame, 1.0f);
    haptics_.Play(engine::HapticPreset::Soft);
    item.OnCaught();
    item.SetWrongSprite();
}

// Stages 0 to 2 stop the spawner here; in stage 3 that is left to TryProcessNewMode.
void CatchFoodMiniGameLifeCycle::ProcessNewStage() {
    if (currentStage_ > 2) return;
    spawner_.Stop();
    block_ = true;
}

void CatchFoodMiniGameLifeCycle::CheckGifts() {
    // A gift landing after the child closed the game starts no stage, reward or finish.
    if (Token().IsCancellationRequested()) return;
    // With MaxStage 3, a bar filled in stage 0, 1 or 2 leads to the next stage, and one filled in
    // stage 3 ends the world.
    if (currentStage_ < MaxStage) SetNewStage().Forget();
    else TryProcessNewMode().Forget();
}

engine::Task<> CatchFoodMiniGameLifeCycle::SetNewStage() {
    block_ = true;
    // Raised before the wait, so GetStageType below speaks of the new stage: going from 1 to 2
    // gives 2 / 2 = 1, while going from 0 to 1 still gives 0.
    ++currentStage_;
    auto token = Token();
    try {
        co_await engine::Delay(2.0, token);
        progressBar_.Clear(GetStageType());
        spawner_.StartSpawn(GetStageType(), currentMode_);
        // The spawner is running again during this wait, but catches count only after it, about
        // 4.4 seconds after the stage change began.
        co_await engine::Delay(2.4, token);
        progressBar_.FillIconWithoutGift();
        block_ = false;
    } catch (const engine::OperationCanceled&) {
        // The game was closed or its scene went: nothing of it is touched any more.
    }
}

engine::Task<> CatchFoodMiniGameLifeCycle::TryProcessNewMode() {
    catcher_.Stop();
    spawner_.Stop();
    block_ = true;
    if (currentMode_ == GameMode::Space) {
        Finish().Forget();
        co_return;
    }
    auto token = Token();
    try {
        progressBar_.Clear(GetStageType());
        try {
            co_await ShowGiveFive();
        } catch (const engine::OperationCanceled&) {
            // Passed on to the outer handler, so closing the game ends the world change and is not
            // logged as a failed reward.
            throw;
        } catch (const std::exception& e) {
            // The space world still comes: a reward that cannot be shown must not end the game here.
            engine::Log::Error("CatchFood reward between the worlds failed: {}", e.what());
        }
        // The reward may also return or fail in another way after the game was closed, and then
        // the scene must stay untouched.
        if (token.IsCancellationRequested()) co_return;
        progressBar_.RemoveIcons();
        currentStage_ = 0;
        currentMode_ = GameMode::Space;
        backgroundController_.ChangeBackground(GameMode::Space);
        catcher_.ChangeVisual(GameMode::Space);
        catcher_.PlayIdle(GameMode::Space);
        co_await engine::Delay(0.1, token);
        progressBar_.Init(GameMode::Space);
        progressBar_.FillIconWithoutGift();
        spawner_.StartSpawn(0, GameMode::Space);
        catcher_.Resume();
        co_await engine::Delay(1.5, token);
        block_ = false;
    } catch (const engine::OperationCanceled&) {
        // The game was closed or its scene went: nothing of it is touched any more.
    }
}

engine::Task<> CatchFoodMiniGameLifeCycle::ActionBeforeShowGiveFive() {
    block_ = true;
    progressBar_.GetGameObject().SetActive(false);
    return engine::CompletedTask();
}

}  // namespace app::catch_food
