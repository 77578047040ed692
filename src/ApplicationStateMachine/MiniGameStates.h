/*
 * Passes mini-game requests and queries on to the app's state machine.
 */
#pragma once
#include "ApplicationStateMachine/AppStateMachine.h"
#include "Services/ActivitySelecting/IMiniGameStates.h"

namespace app {

// The mini-game player's view of the state machine.
class MiniGameStates final : public IMiniGameStates {
public:
    using Inject = engine::Deps<AppStateMachine>;
    using Interfaces = engine::Types<IMiniGameStates>;
    explicit MiniGameStates(AppStateMachine& machine) : machine_(machine) {}

    // Also completes without a change when the machine is busy, so completion alone does not prove
    // the game opened.
    engine::Task<> ChangeToMiniGame() override { return machine_.ChangeState(ApplicationState::MiniGame); }
    // Still false while the game's Enter is running.
    bool IsMiniGameCurrent() const override { return machine_.CurrentState() == ApplicationState::MiniGame; }

private:
    AppStateMachine& machine_;
};

}  // namespace app
