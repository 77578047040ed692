/*
 * Runs the game from the opening curtain to the finish by connecting the runner, the gifts bar and
 * the moving world through events. The runner's stand and move events pause and resume the
 * background and obstacles together, its gifts go to the bar, and the bar's two events drive the
 * stage change. currentState_ is the one stage number passed to the factory, bar and background.
 * Setup has to subscribe before the runner is set up, so that no event from it goes unheard.
 */
#include "MiniGames/RaspberryTreasure/RaspberryTreasureLifeCycle.h"

#include "MiniGames/RaspberryTreasure/GiftsProgressBar.h"
#include "MiniGames/RaspberryTreasure/ObstaclesFactory.h"
#include "MiniGames/RaspberryTreasure/ObstaclesMover.h"
#include "MiniGames/RaspberryTreasure/ParallaxBackground.h"
#include "MiniGames/RaspberryTreasure/RaspberryTreasureLearning.h"
#include "MiniGames/RaspberryTreasure/Runner.h"
#include "Onboarding/Transition.h"
#include "engine/tasks/Delay.h"

namespace app {

RaspberryTreasureLifeCycle::RaspberryTreasureLifeCycle(
    AppStateMachine& appStateMachine, IGiveFivePresenter& giveFive, ParallaxBackground& background,
    ObstaclesFactory& obstaclesFactory, ObstaclesMover& obstaclesMover, Runner& runner,
    GiftsProgressBar& giftsProgressBar, RaspberryTreasureLearning& learning, IMiniGameLoopActivity& miniGameLoopActivity,
    IMiniGameAnalytics& analyticsService, Transition& viewTransition)
    : DefaultMiniGameLifeCycle(appStateMachine, giveFive, analyticsService, miniGameLoopActivity, viewTransition),
      background_(background),
      obstaclesFactory_(obstaclesFactory),
      obstaclesMover_(obstaclesMover),
      runner_(runner),
      giftsProgressBar_(giftsProgressBar),
      learning_(learning) {}

void RaspberryTreasureLifeCycle::Initialize() { Start().Forget(); }

void RaspberryTreasureLifeCycle::Dispose() {
    // The handlers capture this, so they are dropped before the base class is disposed.
    subscriptions_.clear();
    DefaultMiniGameLifeCycle::Dispose();
}

void RaspberryTreasureLifeCycle::Setup() {
    background_.Setup();
    obstaclesFactory_.Setup();
    obstaclesFactory_.SetStage(currentState_);
    subscriptions_.push_back(runner_.OnStand.Subscribe([this] { PauseMoving(); }));
    subscriptions_.push_back(runner_.OnMove.Subscribe([this] { ResumeMoving(); }));
    subscriptions_.push_back(
        runner_.OnGiftCollected.Subscribe([this](RaspberryTreasureGift& gift) { giftsProgressBar_.AddGift(gift); }));
    giftsProgressBar_.Init(GameName());
    subscriptions_.push_back(giftsProgressBar_.OnFilled.Subscribe([this] { CheckGifts(); }));
    subscriptions_.push_back(giftsProgressBar_.OnTakeAllGifts.Subscribe([this] { ProcessNewStage().Forget(); }));
}

engine::Task<> RaspberryTreasureLifeCycle::Start() {
    Setup();
    co_await engine::Delay(1.0, SceneToken());
    background_.PlayAnimations();
    runner_.Setup(obstaclesMover_, background_, GameName());
    // With a loop active and no game finished yet, the curtain is opened here; with one or more
    // finished, this step is skipped. Outside a loop it is opened here whatever the count.
    bool followsAnotherGame = LoopActivity().IsLoopActive() && LoopActivity().GameFinishedCount() > 0;
    if (!followsAnotherGame) co_await ViewTransition().PlayOut();
    // Not awaited, so the tutorial does not have to wait for the base start to end.
    DefaultMiniGameLifeCycle::Start().Forget();
    co_await learning_.Play(false);
}

void RaspberryTreasureLifeCycle::PauseMoving() {
    background_.Stop();
    obstaclesMover_.Pause();
}

void RaspberryTreasureLifeCycle::ResumeMoving() {
    // Both the runner's OnMove and an outside Resume come through here, so this one check covers
    // them.
    if (worldStopped_) return;
    background_.Move();
    obstaclesMover_.Resume();
}

engine::Task<> RaspberryTreasureLifeCycle::Pause() {
    PauseMoving();
    co_return;
}

engine::Task<> RaspberryTreasureLifeCycle::Resume() {
    ResumeMoving();
    co_return;
}

engine::Task<> RaspberryTreasureLifeCycle::ProcessNewStage() {
    runner_.SetBlocked(true);
    // The stage has not been raised yet at this point, so LastStage means the final gift was just
    // taken: the runner stays blocked and no spawn pause is needed.
    if (currentState_ == LastStage) co_return;
    obstaclesMover_.SetSpawnPause(true);
    co_await engine::Delay(5.0, SceneToken());
    obstaclesMover_.SetSpawnPause(false);
}

void RaspberryTreasureLifeCycle::CheckGifts() {
    if (currentState_ > LastStage) return;
    // Stages 0 and 1 lead to the next stage; a bar filled in stage 2 goes on to the finish below.
    if (currentState_ < LastStage) {
        SetNewStage().Forget();
        return;
    }
    PauseMoving();
    worldStopped_ = true;
    runner_.SetBlocked(true);
    Finish().Forget();
}

engine::Task<> RaspberryTreasureLifeCycle::SetNewStage() {
    currentState_ += 1;
    // The factory learns the new stage before the waits, so what it makes once spawning resumes
    // already belongs to that stage.
    obstaclesFactory_.SetStage(currentState_);
    co_await engine::Delay(2.0, SceneToken());
    giftsProgressBar_.Clear(currentState_);
    background_.ChangeDay(currentState_);
    co_await engine::Delay(3.0, SceneToken());
    runner_.SetBlocked(false);
}

engine::Task<> RaspberryTreasureLifeCycle::ActionBeforeShowGiveFive() {
    co_await engine::Delay(1.5, SceneToken());
    // CheckGifts finishes without raising the stage, so the bar is cleared for stage 2, not for a
    // stage 3.
    giftsProgressBar_.Clear(currentState_);
}

}  // namespace app
