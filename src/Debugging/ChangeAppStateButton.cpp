#include "Debugging/ChangeAppStateButton.h"

#include "ApplicationStateMachine/AppStateMachine.h"
#include "engine/scene/SceneManager.h"

namespace app {

void ChangeAppStateButton::Construct(AudioService& audioService, SimultaneousActionsDisabler& disabler,
                                     AppStateMachine& machine) {
    UIButton::Construct(audioService, disabler);
    applicationStateMachine_ = &machine;
}

engine::Task<> ChangeAppStateButton::DoClickAction() {
    if (!applicationStateMachine_) co_return;
    AppStateMachine& machine = *applicationStateMachine_;
    if (machine.CurrentState() == ApplicationState::MiniGame) {
        auto& scenes = engine::SceneManager::Current();
        if (scenes.IsLoaded(CartoonSceneName)) scenes.UnloadScene(CartoonSceneName).Forget();
    }
    co_await machine.ChangeState(state);
}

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
