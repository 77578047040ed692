/*
 * Asks the state machine for its previous state and changes to it, keeping the click's action open
 * until the change ends. Going from A to B and clicking twice leads to A and then to B again.
 */
#include "Debugging/ReturnToPreviousAppStateButton.h"

namespace app {

void ReturnToPreviousAppStateButton::Construct(AudioService& audioService, SimultaneousActionsDisabler& disabler,
                                               AppStateMachine& machine) {
    UIButton::Construct(audioService, disabler);
    applicationStateMachine_ = &machine;
}

engine::Task<> ReturnToPreviousAppStateButton::DoClickAction() {
    if (!applicationStateMachine_) co_return;
    AppStateMachine& machine = *applicationStateMachine_;
    co_await machine.ChangeState(machine.PreviousState());
}

}  // namespace app
