#pragma once
#include "ApplicationStateMachine/AppStateMachine.h"
#include "UI/Buttons/UIButton.h"

namespace app {

// Goes back to the state before the last change. Before any change there is none to go back to, and the
// state machine refuses the change (the click's action fails and is logged).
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
