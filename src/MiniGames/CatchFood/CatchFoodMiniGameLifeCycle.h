#pragma once
#include <vector>

#include "MiniGames/CatchFood/GameMode.h"
#include "MiniGames/DefaultMiniGameLifeCycle.h"
#include "MiniGames/ISoundPlayer.h"
#include "Onboarding/Transition.h"
#include "engine/core/Event.h"
#include "engine/di/Deps.h"
#include "engine/di/IInitializable.h"
#include "engine/di/Types.h"
#include "engine/haptics/IHaptics.h"

namespace app {
class GiftsProgressBar;
}

namespace app::catch_food {

class BackgroundController;
class CatchableItem;
class CatcherController;
class CatchFoodGameService;
class CatchFoodLearning;
class FallingItemsSpawner;

// The catching game: after the tutorial the spawner drops gifts and wrong items; every caught gift flies
// into the bar and the bar's last icon ends the stage. Four stages in the sea, the reward, four in space,
// then the framework's finish. While a stage or the world changes every catch is dropped without feedback.
// Every wait of the stage and world changes ends with the scene (or the child closing the game).
class CatchFoodMiniGameLifeCycle final : public DefaultMiniGameLifeCycle, public engine::IInitializable {
public:
    static constexpr int MaxStage = 3;

    using Inject = engine::Deps<AppStateMachine, IGiveFivePresenter, IMiniGameAnalytics, IMiniGameLoopActivity,
                                Transition, ISoundPlayer, engine::IHaptics, CatchFoodGameService, GiftsProgressBar,
                                CatcherController, FallingItemsSpawner, BackgroundController, CatchFoodLearning>;
    using Interfaces = engine::Types<engine::IInitializable, engine::IDisposable, IMiniGameLifeCycle>;

    CatchFoodMiniGameLifeCycle(AppStateMachine& appStateMachine, IGiveFivePresenter& giveFive,
                               IMiniGameAnalytics& analyticsService, IMiniGameLoopActivity& miniGameLoopActivity,
                               Transition& viewTransition, ISoundPlayer& audioService, engine::IHaptics& haptics,
                               CatchFoodGameService& gameService, GiftsProgressBar& progressBar,
                               CatcherController& catcher, FallingItemsSpawner& spawner,
                               BackgroundController& backgroundController, CatchFoodLearning& learning);

    MiniGameNames GameName() const override { return MiniGameNames::CatchFood; }

    void Initialize() override;
    void Dispose() override;
    engine::Task<> Start() override;

    void OnCorrect(CatchableItem& item);
    void OnWrong(CatchableItem& item);
    void ProcessNewStage();
    void CheckGifts();
    int GetStageType() const { return currentStage_ / 2; }

    int CurrentStage() const { return currentStage_; }
    GameMode CurrentMode() const { return currentMode_; }
    bool IsBlocked() const { return block_; }

protected:
    engine::Task<> ActionBeforeShowGiveFive() override;

private:
    engine::Task<> SetNewStage();
    engine::Task<> TryProcessNewMode();

    ISoundPlayer& audio_;
    engine::IHaptics& haptics_;
    CatchFoodGameService& gameService_;
    GiftsProgressBar& progressBar_;
    CatcherController& catcher_;
    FallingItemsSpawner& spawner_;
    BackgroundController& backgroundController_;
    CatchFoodLearning& learning_;
    int currentStage_ = 0;
    GameMode currentMode_ = GameMode::Sea;
    bool block_ = false;
    std::vector<engine::Subscription> subscriptions_;
};

}  // namespace app::catch_food
