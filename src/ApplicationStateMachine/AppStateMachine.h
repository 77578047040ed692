#pragma once
#include <vector>

#include "ApplicationStateMachine/ChangedStateData.h"
#include "ApplicationStateMachine/ChangingStateData.h"
#include "ApplicationStateMachine/IApplicationState.h"
#include "engine/core/Event.h"
#include "engine/di/DiContainer.h"
#include "engine/di/IInitializable.h"
#include "engine/di/Types.h"
#include "engine/tasks/Task.h"

namespace app {

// The only way the app changes screens. One change at a time: a request while a change runs, or for the
// current state, completes at once and changes nothing. A change raises OnStateChanging, records
// PreviousState, awaits the old state's Exit, then the new state's Enter, makes it current and raises
// OnStateChanged. A target without a state fails before anything happens; a failing Exit, Enter or handler
// ends the change with the old state current and reaches whoever awaits it; later requests are served.
class AppStateMachine final : public engine::IInitializable {
public:
    using Inject = engine::Deps<engine::DiContainer>;
    using Interfaces = engine::Types<engine::IInitializable>;

    // Takes every IApplicationState bound in the container, in binding order.
    explicit AppStateMachine(engine::DiContainer& container);
    explicit AppStateMachine(std::vector<IApplicationState*> states);

    // Makes Loading current without entering it: the loading scene is already open.
    void Initialize() override;

    engine::Task<> ChangeState(ApplicationState nextState);

    ApplicationState CurrentState() const;
    ApplicationState PreviousState() const { return previousState_; }
    bool IsChanging() const { return stateChanging_; }
    // The first state of that value; throws std::invalid_argument when there is none.
    IApplicationState& GetState(ApplicationState state) const;

    engine::Event<const ChangingStateData&> OnStateChanging;
    engine::Event<const ChangedStateData&> OnStateChanged;

private:
    IApplicationState* FindState(ApplicationState state) const;

    std::vector<IApplicationState*> states_;
    IApplicationState* currentState_ = nullptr;
    ApplicationState previousState_ = ApplicationState::None;
    bool stateChanging_ = false;
};

}  // namespace app
