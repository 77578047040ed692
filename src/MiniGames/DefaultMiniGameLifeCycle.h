#pragma once
#include <memory>
#include <string>

#include "ApplicationStateMachine/AppStateMachine.h"
#include "MiniGames/IGiveFivePresenter.h"
#include "MiniGames/IMiniGameAnalytics.h"
#include "MiniGames/IMiniGameLifeCycle.h"
#include "MiniGames/IMiniGameLoopActivity.h"
#include "engine/di/IDisposable.h"
#include "engine/tasks/CancellationToken.h"

namespace app {

class Transition;

// What every game does the same way: the reports, the curtain between loop games, the reward, the loop's
// count and the way back. Start opens the curtain only for a loop game after the first one (Puzzle2
// always). Finish runs once: after OnFinished and the game's closing action it stops if the game was
// closed meanwhile, else shows the reward, counts the game and returns (closing the curtain first in the
// loop, and checking again for a close made while it closed). A failing closing action or reward is logged
// and the game still returns, so a won game never strands the child. Close does nothing once Finish began.
// Dispose (the scene unloading) ends every wait of the life cycle with OperationCanceled.
class DefaultMiniGameLifeCycle : public IMiniGameLifeCycle, public engine::IDisposable {
public:
    DefaultMiniGameLifeCycle(AppStateMachine& appStateMachine, IGiveFivePresenter& giveFive,
                             IMiniGameAnalytics& analyticsService, IMiniGameLoopActivity& miniGameLoopActivity,
                             Transition& viewTransition);
    ~DefaultMiniGameLifeCycle() override;

    MiniGameNames GameName() const override { return MiniGameNames::None; }
    virtual bool NeedToShowGiveFive() const { return needToShowGiveFive_; }
    virtual void SetNeedToShowGiveFive(bool value) { needToShowGiveFive_ = value; }

    engine::Event<>& OnStarted() override { return onStarted_; }
    engine::Event<>& OnFinished() override { return onFinished_; }
    engine::Event<>& OnClosed() override { return onClosed_; }

    engine::Task<> Start() override;
    engine::Task<> Finish() override;
    engine::Task<> Close() override;
    engine::Task<> Pause() override;
    engine::Task<> Resume() override;

    void Dispose() override;

    bool IsFinishing() const { return isFinishing_; }

protected:
    virtual engine::Task<> ActionBeforeShowGiveFive();

    void InvokeOnStart();
    // For a scene whose data cannot make a game: logs "<Game> cannot start: <reason>" and leaves, as Close
    // does, once the state change that loaded the scene has ended (a change requested during it is dropped).
    void RefuseToStart(const std::string& reason);
    engine::Task<> ShowGiveFive();
    void ReturnToPreviousAppState();
    // Cancelled by Close and when the scene unloads.
    engine::CancellationToken Token() const { return linked_.Token(); }
    // Cancelled only when the scene unloads.
    engine::CancellationToken SceneToken() const { return lifetime_.Token(); }
    Transition& ViewTransition() const { return viewTransition_; }
    IMiniGameLoopActivity& LoopActivity() const { return miniGameLoopActivity_; }

private:
    engine::CancellationTokenSource tokenSource_;
    engine::CancellationTokenSource lifetime_;
    engine::CancellationTokenSource linked_;
    AppStateMachine& appStateMachine_;
    IGiveFivePresenter& giveFive_;
    bool isFinishing_ = false;
    IMiniGameAnalytics& analyticsService_;
    IMiniGameLoopActivity& miniGameLoopActivity_;
    Transition& viewTransition_;
    bool needToShowGiveFive_ = true;
    engine::Event<> onStarted_;
    engine::Event<> onFinished_;
    engine::Event<> onClosed_;
};

}  // namespace app
