#pragma once
#include <algorithm>
#include <vector>

#include "ApplicationStateMachine/ApplicationState.h"

namespace app {

// The states that keep the scene below them loaded: a screen left for one of them is resumed, not
// reloaded, when the app comes back. Each state that asks keeps its own copy.
inline std::vector<ApplicationState> SuspendingStates() {
    return {ApplicationState::MiniGame, ApplicationState::Cartoon};
}

inline bool Contains(const std::vector<ApplicationState>& states, ApplicationState state) {
    return std::find(states.begin(), states.end(), state) != states.end();
}

}  // namespace app
