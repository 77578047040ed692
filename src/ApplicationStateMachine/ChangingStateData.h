#pragma once
#include "ApplicationStateMachine/ApplicationState.h"

namespace app {

// Raised before a change; ActualState is the state current when the change begins.
struct ChangingStateData {
    ChangingStateData(ApplicationState actualState, ApplicationState nextState)
        : NextState(nextState), ActualState(actualState) {}
    ApplicationState NextState;
    ApplicationState ActualState;
};

}  // namespace app
