/*
 * A press starts the change to the Onboarding state without waiting for it to finish.
 */
#include "UI/Views/Settings/ChangeStateButton.h"

namespace app {

void ChangeStateButton::OnPointerDown(const engine::PointerEventData&) {
    if (isBlocked_ || !appStateMachine_) return;
    appStateMachine_->ChangeState(ApplicationState::Onboarding).Forget();
}

}  // namespace app
