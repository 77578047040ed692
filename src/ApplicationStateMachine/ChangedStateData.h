#pragma once
#include "ApplicationStateMachine/ApplicationState.h"

namespace app {

// Raised after a change; ActualState is the state that has just become current.
struct ChangedStateData {
    ChangedStateData(ApplicationState previousState, ApplicationState actualState)
        : PreviousState(previousState), ActualState(actualState) {}
    ApplicationState PreviousState;
    ApplicationState ActualState;
};

}  // namespace app
