#pragma once
#include <vector>

#include "MiniGames/DefaultMiniGameLifeCycle.h"
#include "MiniGames/RaspberryTreasure/GiftsProgressBar.h"
#include "MiniGames/RaspberryTreasure/ObstaclesFactory.h"
#include "MiniGames/RaspberryTreasure/ObstaclesMover.h"
#include "MiniGames/RaspberryTreasure/ParallaxBackground.h"
#include "MiniGames/RaspberryTreasure/RaspberryTreasureLearning.h"
#include "MiniGames/RaspberryTreasure/Runner.h"
#include "Onboarding/Transition.h"
#include "engine/core/Event.h"
#include "engine/di/Deps.h"
#include "engine/di/IInitializable.h"
#include "engine/di/Types.h"

namespace app {

// The runner game: three stages of one full gifts bar each. A stage's last gift holds the runner and, but
// after the last stage, stops new obstacles for 5 s; when its icon fills, the next stage begins (2 s later
// the bar resets and day turns to night or back, 3 s after that the runner is free), or after the last
// stage the world stops and the game finishes (the bar refreshes 1.5 s before the reward). Every wait ends
// with the scene.
class RaspberryTreasureLifeCycle : public DefaultMiniGameLifeCycle, public engine::IInitializable {
public:
    using Inject = engine::Deps<AppStateMachine, IGiveFivePresenter, ParallaxBackground, ObstaclesFactory,
                                ObstaclesMover, Runner, GiftsProgressBar, RaspberryTreasureLearning,
                                IMiniGameLoopActivity, IMiniGameAnalytics, Transition>;
    using Interfaces = engine::Types<engine::IInitializable, engine::IDisposable, IMiniGameLifeCycle>;
    static constexpr int LastStage = 2;

    RaspberryTreasureLifeCycle(AppStateMachine& appStateMachine, IGiveFivePresenter& giveFive,
                               ParallaxBackground& background, ObstaclesFactory& obstaclesFactory,
                               ObstaclesMover& obstaclesMover, Runner& runner, GiftsProgressBar& giftsProgressBar,
                               RaspberryTreasureLearning& learning, IMiniGameLoopActivity& miniGameLoopActivity,
                               IMiniGameAnalytics& analyticsService, Transition& viewTransition);

    MiniGameNames GameName() const override { return MiniGameNames::RaspberryTreasure; }
    void Initialize() override;
    void Dispose() override;
    engine::Task<> Start() override;
    engine::Task<> Pause() override;
    engine::Task<> Resume() override;

    int CurrentStage() const { return currentState_; }

protected:
    engine::Task<> ActionBeforeShowGiveFive() override;

private:
    void Setup();
    void PauseMoving();
    void ResumeMoving();
    void CheckGifts();
    engine::Task<> ProcessNewStage();
    engine::Task<> SetNewStage();

    ParallaxBackground& background_;
    ObstaclesFactory& obstaclesFactory_;
    ObstaclesMover& obstaclesMover_;
    Runner& runner_;
    GiftsProgressBar& giftsProgressBar_;
    RaspberryTreasureLearning& learning_;
    int currentState_ = 0;
    // A crash recovery that ends after the last icon filled must not set the world going again.
    bool worldStopped_ = false;
    std::vector<engine::Subscription> subscriptions_;
};

}  // namespace app
