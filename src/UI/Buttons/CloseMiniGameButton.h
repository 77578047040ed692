#pragma once
#include "MiniGames/IMiniGameLifeCycle.h"
#include "UI/Buttons/TwoTapViewButton.h"
#include "engine/core/Event.h"

namespace app {

// Leaves a mini-game: the two-tap button of a game scene, locked for 300 ms after it opens its view. It hides
// itself once the game is won, so it is gone during the reward. With no view set, the second tap closes the
// game through its life cycle, which goes back where the game came from.
class CloseMiniGameButton : public TwoTapViewButton {
public:
    using ConstructInject = engine::Deps<AudioService, SimultaneousActionsDisabler, IMiniGameLifeCycle, ViewService>;
    void Construct(AudioService& audioService, SimultaneousActionsDisabler& disabler,
                   IMiniGameLifeCycle& miniGameLifeCycle, ViewService& viewService);

protected:
    double UnlockDelay() const override { return 0.3; }
    engine::Task<> OpenView() override;

private:
    IMiniGameLifeCycle* miniGameLifeCycle_ = nullptr;
    engine::Subscription finished_;
};

}  // namespace app
