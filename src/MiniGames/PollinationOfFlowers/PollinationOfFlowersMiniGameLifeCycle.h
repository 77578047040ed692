#pragma once
#include <vector>

#include "MiniGames/DefaultMiniGameLifeCycle.h"
#include "MiniGames/PollinationOfFlowers/Glade.h"
#include "Onboarding/Transition.h"
#include "Services/Audio/AudioService.h"
#include "engine/di/Deps.h"
#include "engine/di/IInitializable.h"
#include "engine/di/Types.h"

namespace app {

class Bee;
class CameraMover;
class Flower;
class PollinationOfFlowersLearning;

// The pollination game: the child taps closed flowers and the bee pollinates them; a completed glade sends
// the bee and the camera on to the next one, once; after the last glade the closing voice plays to its end
// and the game finishes. A flower taken by the bee or pollinated ignores taps. A closing voice that fails
// is logged and the game still finishes.
class PollinationOfFlowersMiniGameLifeCycle final : public DefaultMiniGameLifeCycle, public engine::IInitializable {
public:
    using Inject = engine::Deps<AppStateMachine, IGiveFivePresenter, Glades, CameraMover, Bee,
                                PollinationOfFlowersLearning, AudioService, IMiniGameLoopActivity, IMiniGameAnalytics,
                                Transition>;
    using Interfaces = engine::Types<engine::IInitializable, engine::IDisposable, IMiniGameLifeCycle>;

    PollinationOfFlowersMiniGameLifeCycle(AppStateMachine& appStateMachine, IGiveFivePresenter& giveFive,
                                          Glades& glades, CameraMover& cameraMover, Bee& bee,
                                          PollinationOfFlowersLearning& learning, AudioService& audioService,
                                          IMiniGameLoopActivity& miniGameLoopActivity,
                                          IMiniGameAnalytics& analyticsService, Transition& viewTransition);

    MiniGameNames GameName() const override { return MiniGameNames::PollinationOfFlowers; }

    void Initialize() override;
    void Dispose() override;
    engine::Task<> Start() override;
    engine::Task<> Finish() override;

    void Setup();
    engine::Task<> HandleClickOnFlower(Flower& flower);
    engine::Task<> MoveToNextGlade(Glade& completedGlade);

private:
    Glades& glades_;
    CameraMover& cameraMover_;
    Bee& bee_;
    PollinationOfFlowersLearning& learning_;
    AudioService& audioService_;
    bool finishing_ = false;
    std::vector<engine::Subscription> subscriptions_;
};

}  // namespace app
