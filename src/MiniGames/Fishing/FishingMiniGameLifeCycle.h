#pragma once
#include "MiniGames/DefaultMiniGameLifeCycle.h"
#include "Onboarding/Transition.h"
#include "Services/Audio/AudioService.h"
#include "engine/core/Event.h"
#include "engine/di/Deps.h"
#include "engine/di/IInitializable.h"
#include "engine/di/Types.h"
#include "engine/haptics/IHaptics.h"

namespace app::fishing {

class Customer;
class Fish;
class FishFactory;
class Fisher;
class FishesProgressBar;
class FishingLearning;
class Sea;

// The fishing game: a tap on the fish the customer wants pulls it onto the hook and flies it into the bar;
// a new fish swims in, the fisher casts and the customer asks for a fish in the sea. A wrong fish gets the
// customer's reaction and the next tap is judged at once. Taps during a catch are ignored; the catch that
// fills the bar wins. A scene whose sea or fish cannot make a game (a sea of fewer than one fish, no fish
// pictures, fish that cannot swim) is logged and left.
class FishingMiniGameLifeCycle final : public DefaultMiniGameLifeCycle, public engine::IInitializable {
public:
    using Inject = engine::Deps<AppStateMachine, IGiveFivePresenter, IMiniGameAnalytics, IMiniGameLoopActivity,
                                Transition, Sea, Fisher, Customer, FishesProgressBar, FishFactory, AudioService,
                                FishingLearning, engine::IHaptics>;
    using Interfaces = engine::Types<engine::IInitializable, engine::IDisposable, IMiniGameLifeCycle>;

    FishingMiniGameLifeCycle(AppStateMachine& appStateMachine, IGiveFivePresenter& giveFive,
                             IMiniGameAnalytics& analyticsService, IMiniGameLoopActivity& miniGameLoopActivity,
                             Transition& viewTransition, Sea& sea, Fisher& fisher, Customer& customer,
                             FishesProgressBar& progressBar, FishFactory& fishFactory, AudioService& audioService,
                             FishingLearning& fishingLearning, engine::IHaptics& haptics);

    MiniGameNames GameName() const override { return MiniGameNames::Fishing; }

    void Initialize() override;
    void Dispose() override;
    engine::Task<> Start() override;
    engine::Task<> CheckFishCaught(Fish& fish);
    bool FishingAvailable() const { return fishingAvailable_; }

private:
    Sea& sea_;
    Fisher& fisher_;
    Customer& customer_;
    FishesProgressBar& progressBar_;
    FishFactory& fishFactory_;
    AudioService& audioService_;
    FishingLearning& fishingLearning_;
    engine::IHaptics& haptics_;
    bool fishingAvailable_ = true;
    engine::Subscription taps_;
};

}  // namespace app::fishing
