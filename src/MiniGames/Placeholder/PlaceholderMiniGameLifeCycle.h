/*
 * Adds two things to the default life cycle: the identity of the game, given at construction, and
 * a start as soon as the container initializes it.
 */
#pragma once
#include "MiniGames/DefaultMiniGameLifeCycle.h"
#include "Onboarding/Transition.h"
#include "engine/di/IInitializable.h"
#include "engine/di/Types.h"

namespace app {

// The framework's life cycle alone, for a game entry that is not built yet.
class PlaceholderMiniGameLifeCycle final : public DefaultMiniGameLifeCycle, public engine::IInitializable {
public:
    using Interfaces = engine::Types<engine::IInitializable, engine::IDisposable, IMiniGameLifeCycle>;

    // The base is constructed before game_ is set, so GameName gives the right answer only once
    // construction has ended.
    PlaceholderMiniGameLifeCycle(MiniGameNames game, AppStateMachine& appStateMachine, IGiveFivePresenter& giveFive,
                                 IMiniGameAnalytics& analyticsService, IMiniGameLoopActivity& loop,
                                 Transition& viewTransition)
        : DefaultMiniGameLifeCycle(appStateMachine, giveFive, analyticsService, loop, viewTransition), game_(game) {}

    MiniGameNames GameName() const override { return game_; }
    // Start is not awaited; Initialize returns while the opening is still running.
    void Initialize() override { Start().Forget(); }

private:
    MiniGameNames game_;
};

}  // namespace app
