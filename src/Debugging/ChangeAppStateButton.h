#pragma once
#include "ApplicationStateMachine/AppStateMachine.h"
#include "ApplicationStateMachine/ApplicationState.h"
#include "UI/Buttons/UIButton.h"

namespace app {

// Leaves the current screen for `state`. Leaving a mini-game that a cartoon started also closes the cartoon
// scene under it, without waiting for that unload.
class ChangeAppStateButton : public UIButton {
public:
    using ConstructInject = engine::Deps<AudioService, SimultaneousActionsDisabler, AppStateMachine>;
    static constexpr const char* CartoonSceneName = "Cartoon";

    ApplicationState state = ApplicationState::MainMenu;

    void Construct(AudioService& audioService, SimultaneousActionsDisabler& disabler, AppStateMachine& machine);

protected:
    engine::Task<> DoClickAction() override;

private:
    AppStateMachine* applicationStateMachine_ = nullptr;
};

// Goes back to the state before the last change.
class ReturnToPreviousAppStateButton : public UIButton {
public:
    using ConstructInject = engine::Deps<AudioService, SimultaneousActionsDisabler, AppStateMachine>;

    void Construct(AudioService& audioService, SimultaneousActionsDisabler& disabler, AppStateMachine& machine);

protected:
    engine::Task<> DoClickAction() override;

private:
    AppStateMachine* applicationStateMachine_ = nullptr;
};

}  // namespace app
