/*
 * Carries a mini-game from its opening report to the request for the next application state.
 * Finish and Close are the two ways out, and both leave through ReturnToPreviousAppState;
 * isFinishing_ makes a Close that comes after Finish do nothing. Two cancellation sources stand
 * behind the waits: Close cancels tokenSource_, disposal cancels lifetime_, and linked_ follows
 * both.
 */
#include "MiniGames/DefaultMiniGameLifeCycle.h"

#include <exception>

#include "Onboarding/Transition.h"
#include "engine/core/Log.h"
#include "engine/tasks/Delay.h"
#include "engine/tasks/OperationCanceled.h"

namespace app {

// linked_ is built from the tokens of the other two sources, so the class must declare it after
// them: members are initialised in declaration order, whatever the order written here.
DefaultMiniGameLifeCycle::DefaultMiniGameLifeCycle(AppStateMachine& appStateMachine, IGiveFivePresenter& giveFive,
                                                   IMiniGameAnalytics& analyticsService,
                                                   IMiniGameLoopActivity& miniGameLoopActivity,
                                                   Transition& viewTransition)
    : linked_(engine::CancellationTokenSource::CreateLinked({tokenSource_.Token(), lifetime_.Token()})),
      appStateMachine_(appStateMachine),
      giveFive_(giveFive),
      analyticsService_(analyticsService),
      miniGameLoopActivity_(miniGameLoopActivity),
      viewTransition_(viewTransition) {}

DefaultMiniGameLifeCycle::~DefaultMiniGameLifeCycle() { lifetime_.Cancel(); }

void DefaultMiniGameLifeCycle::Dispose() { lifetime_.Cancel(); }

void DefaultMiniGameLifeCycle::InvokeOnStart() {
    analyticsService_.SendGameAction(GameName(), "open");
    onStarted_.Raise();
}

namespace {

// Holds plain references across the wait, so it relies on the scene's token to end the wait before
// the game goes away.
engine::Task<> CloseWhenSettled(DefaultMiniGameLifeCycle& game, AppStateMachine& machine,
                                engine::CancellationToken token) {
    auto changing = [&machine] { return machine.IsChanging(); };
    co_await engine::WaitWhile(changing, token);
    co_await game.Close();
}

}  // namespace

void DefaultMiniGameLifeCycle::RefuseToStart(const std::string& reason) {
    engine::Log::Error("{} cannot start: {}", ToString(GameName()), reason);
    CloseWhenSettled(*this, appStateMachine_, SceneToken()).Forget();
}

engine::Task<> DefaultMiniGameLifeCycle::Start() {
    InvokeOnStart();
    bool followsAnotherGame = miniGameLoopActivity_.IsLoopMode();
    if (followsAnotherGame || GameName() == MiniGameNames::Puzzle2) co_await viewTransition_.PlayOut();
}

engine::Task<> DefaultMiniGameLifeCycle::Finish() {
    // A second win (a double tap on the last move, a developer panel) must not count or switch twice.
    if (isFinishing_) co_return;
    analyticsService_.LogAchievedLevel(GameName());
    analyticsService_.SendGameAction(GameName(), "done");
    // No co_await lies between the test at the top and this line, so a second Finish cannot slip
    // in. It is set before the event so that a handler calling Finish or Close returns at once.
    isFinishing_ = true;
    onFinished_.Raise();

    // Past OnFinished the close button is hidden, so a failure here must not keep the child on a won game.
    try {
        co_await ActionBeforeShowGiveFive();
    } catch (const engine::OperationCanceled&) {
        // Cancellation is passed on instead of logged, so an unloading scene ends Finish here with
        // no game counted and no state requested.
        throw;
    } catch (const std::exception& e) {
        engine::Log::Error("{} closing action failed: {}", ToString(GameName()), e.what());
    }
    // Close ignores calls by now, so a game closed during the action shows up only through the
    // loop activity.
    if (miniGameLoopActivity_.IsGameClosed()) co_return;
    if (NeedToShowGiveFive()) {
        try {
            co_await ShowGiveFive();
        } catch (const engine::OperationCanceled&) {
            throw;
        } catch (const std::exception& e) {
            engine::Log::Error("{} reward failed: {}", ToString(GameName()), e.what());
        }
    }
    // Counted before the loop is asked whether it is active, so that answer can take this game
    // into account.
    miniGameLoopActivity_.AddGameFinishedCount();
    if (miniGameLoopActivity_.IsLoopActive()) {
        co_await viewTransition_.PlayIn();
        // Whoever closed the game while the curtain moved has requested the next state already.
        if (miniGameLoopActivity_.IsGameClosed()) co_return;
    }
    ReturnToPreviousAppState();
}

engine::Task<> DefaultMiniGameLifeCycle::ShowGiveFive() {
    co_await giveFive_.ShowGiveFive(GameName(), Token());
}

engine::Task<> DefaultMiniGameLifeCycle::Close() {
    if (isFinishing_) co_return;
    analyticsService_.SendGameAction(GameName(), "close");
    // Cancelled before the event, so waits on Token() are already told to stop when the handlers
    // run; those on SceneToken() go on.
    tokenSource_.Cancel();
    onClosed_.Raise();
    ReturnToPreviousAppState();
}

void DefaultMiniGameLifeCycle::ReturnToPreviousAppState() {
    // In an active loop even a closed game goes to the switch state. The change is not awaited, so
    // the caller does not wait for the next state.
    ApplicationState next = miniGameLoopActivity_.IsLoopActive() ? ApplicationState::GameSwitchState
                                                                  : appStateMachine_.PreviousState();
    appStateMachine_.ChangeState(next).Forget();
}

engine::Task<> DefaultMiniGameLifeCycle::ActionBeforeShowGiveFive() { co_return; }
engine::Task<> DefaultMiniGameLifeCycle::Pause() { co_return; }
engine::Task<> DefaultMiniGameLifeCycle::Resume() { co_return; }

}  // namespace app
