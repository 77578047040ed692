#pragma once
#include "MiniGames/PickingBase/Bucket.h"
#include "MiniGames/PickingBase/ItemMover.h"
#include "MiniGames/PickingBase/ItemsContainer.h"
#include "MiniGames/PickingBase/PickLearning.h"
#include "MiniGames/PickingBase/PickMiniGameLifeCycle.h"
#include "Onboarding/Transition.h"
#include "engine/di/Deps.h"
#include "engine/di/Types.h"

namespace app {

// Raspberry picking: the same berries three times over, each stage with a new picture; a full bucket
// starts the next stage (the pile goes down, the berries come back and fade in), and after the third the
// game finishes.
class PickRaspberriesMiniGameLifeCycle final : public PickMiniGameLifeCycle {
public:
    static constexpr int StageCount = 3;
    using Inject = engine::Deps<AppStateMachine, IGiveFivePresenter, Bucket, ItemsContainer, PickLearning,
                                AudioService, ItemMover, IMiniGameLoopActivity, IMiniGameAnalytics, Transition>;
    using Interfaces = engine::Types<engine::IInitializable, engine::IDisposable, IMiniGameLifeCycle>;
    using PickMiniGameLifeCycle::PickMiniGameLifeCycle;

    MiniGameNames GameName() const override { return MiniGameNames::PickRaspberries; }
    AudioName StartAudio() const override { return AudioName::PickRaspberries1; }
    AudioName FinishAudio() const override { return AudioName::PickRaspberries3; }
    void CheckBucketFilling(int raspberriesInside) override;

    int CurrentState() const { return currentState_; }

private:
    int currentState_ = 0;
};

}  // namespace app
