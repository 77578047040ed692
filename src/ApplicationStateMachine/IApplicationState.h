#pragma once
#include "ApplicationStateMachine/ApplicationState.h"
#include "engine/tasks/Task.h"

namespace app {

// One screen of the app, entered and left by the state machine only.
class IApplicationState {
public:
    virtual ~IApplicationState() = default;
    virtual ApplicationState StateName() const = 0;
    // Given the state current before the change.
    virtual engine::Task<> Enter(ApplicationState previousState) = 0;
    // Given the state about to be entered.
    virtual engine::Task<> Exit(ApplicationState nextState) = 0;
};

}  // namespace app
