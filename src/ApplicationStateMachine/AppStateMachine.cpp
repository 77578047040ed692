/*
 * Moves the app from one screen state to another, running the old state's Exit and the new state's
 * Enter in turn. ChangeState is a coroutine, and stateChanging_ stays set across its waits so that
 * requests arriving meanwhile are dropped. The states are held as plain pointers that the machine
 * does not own, and are looked up by the value they report.
 */
#include "ApplicationStateMachine/AppStateMachine.h"

#include <stdexcept>
#include <string>

#include "engine/core/Log.h"

namespace app {

AppStateMachine::AppStateMachine(engine::DiContainer& container)
    : AppStateMachine(container.ResolveAll<IApplicationState>()) {}

AppStateMachine::AppStateMachine(std::vector<IApplicationState*> states) : states_(std::move(states)) {}

void AppStateMachine::Initialize() { currentState_ = &GetState(ApplicationState::Loading); }

// None while no state is current, as before Initialize.
ApplicationState AppStateMachine::CurrentState() const {
    return currentState_ ? currentState_->StateName() : ApplicationState::None;
}

IApplicationState* AppStateMachine::FindState(ApplicationState state) const {
    for (auto* s : states_) {
        if (s->StateName() == state) return s;
    }
    return nullptr;
}

IApplicationState& AppStateMachine::GetState(ApplicationState state) const {
    if (auto* s = FindState(state)) return *s;
    throw std::invalid_argument("No application state " + std::to_string(static_cast<int>(state)));
}

engine::Task<> AppStateMachine::ChangeState(ApplicationState nextState) {
    if (stateChanging_ || nextState == CurrentState()) co_return;
    // Looked up before the old state is left, so a bad target has no side effects.
    IApplicationState& newState = GetState(nextState);
    stateChanging_ = true;
    try {
        ApplicationState actual = CurrentState();
        OnStateChanging.Raise(ChangingStateData(actual, nextState));
        previousState_ = actual;
        if (currentState_) co_await currentState_->Exit(nextState);
        co_await newState.Enter(previousState_);
        // Set only after Enter has finished: going from Loading to MainMenu, CurrentState and
        // PreviousState both give Loading during Exit and Enter.
        currentState_ = &newState;
        engine::Log::Info("Application state {} -> {}", ToString(previousState_), ToString(nextState));
        // Raised with stateChanging_ still set, so a handler that calls ChangeState directly gets
        // no change.
        OnStateChanged.Raise(ChangedStateData(previousState_, CurrentState()));
    } catch (...) {
        stateChanging_ = false;
        throw;
    }
    stateChanging_ = false;
}

}  // namespace app
