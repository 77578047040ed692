#include "UI/Effects/UIAutoDisabler.h"

#include "ApplicationStateMachine/AppStateMachine.h"
#include "engine/scene/GameObject.h"

namespace app {

// Subscribed at injection, not in Awake: an object that starts inactive must still be switched on.
void UIAutoDisabler::Construct(AppStateMachine& appStateMachine) {
    AppStateMachine* machine = &appStateMachine;
    stateChanged_ = appStateMachine.OnStateChanged.Subscribe([this, machine](const ChangedStateData&) {
        GetGameObject().SetActive(machine->CurrentState() == applicationState);
    });
}

}  // namespace app
