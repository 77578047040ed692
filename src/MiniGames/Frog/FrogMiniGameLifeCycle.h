#pragma once
#include <memory>
#include <vector>

#include "MiniGames/DefaultMiniGameLifeCycle.h"
#include "Onboarding/Transition.h"
#include "Services/Audio/AudioService.h"
#include "engine/tasks/CompletionSource.h"
#include "engine/di/Deps.h"
#include "engine/di/IInitializable.h"
#include "engine/di/Types.h"

namespace app::frog_game {

class Frog;
class FrogCameraMover;
class FrogLearning;
class Leaf;
class LeafsWay;

// The frog game: only a tap on the pad after the frog's makes it jump (the pad is held from then on, so a
// second tap cannot jump again); the camera follows every jump but the one onto the last pad, and landing
// there wins: the closing voice line plays to its end before the reward. The opening voice plays at every
// start, alongside the tutorial. A way of fewer than two pads cannot be won: the game logs it and leaves.
class FrogMiniGameLifeCycle final : public DefaultMiniGameLifeCycle, public engine::IInitializable {
public:
    using Inject = engine::Deps<AppStateMachine, IGiveFivePresenter, IMiniGameAnalytics, IMiniGameLoopActivity,
                                Transition, Frog, LeafsWay, FrogCameraMover, FrogLearning, AudioService>;
    using Interfaces = engine::Types<engine::IInitializable, engine::IDisposable, IMiniGameLifeCycle>;

    FrogMiniGameLifeCycle(AppStateMachine& appStateMachine, IGiveFivePresenter& giveFive,
                          IMiniGameAnalytics& analyticsService, IMiniGameLoopActivity& miniGameLoopActivity,
                          Transition& viewTransition, Frog& frog, LeafsWay& leafsWay,
                          FrogCameraMover& frogCameraMover, FrogLearning& learning, AudioService& audioService);

    MiniGameNames GameName() const override { return MiniGameNames::Frog; }

    void Initialize() override;
    void Dispose() override;
    engine::Task<> Start() override;
    engine::Task<> CheckJumpToNextLeaf(Leaf& leaf);
    void CheckDisableCameraMover();

protected:
    engine::Task<> ActionBeforeShowGiveFive() override;

private:
    // Starts the voice line and completes once it plays; its end completes the returned source.
    engine::Task<std::shared_ptr<engine::CompletionSource<>>> StartVoice(AudioName voice);

    Frog& frog_;
    LeafsWay& leafsWay_;
    FrogCameraMover& frogCameraMover_;
    FrogLearning& learning_;
    AudioService& audioService_;
    std::vector<engine::Subscription> subscriptions_;
};

}  // namespace app::frog_game
