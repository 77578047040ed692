#pragma once
#include "ApplicationStateMachine/AppStateMachine.h"
#include "ApplicationStateMachine/ApplicationState.h"
#include "Services/ActivitySelecting/MiniGameLoopActivity.h"
#include "UI/Buttons/UIButton.h"

namespace app {

// Leaves the current screen for `state`; the only way out of the random mini-game loop. Leaving a mini-game
// switches the loop off and also closes the cartoon scene under a game that a cartoon started, without
// waiting for that unload. Every press marks the game as closed.
class ChangeAppStateButton : public UIButton {
public:
    using ConstructInject =
        engine::Deps<AudioService, SimultaneousActionsDisabler, AppStateMachine, MiniGameLoopActivity>;
    static constexpr const char* CartoonSceneName = "Cartoon";

    ApplicationState state = ApplicationState::MainMenu;

    void Construct(AudioService& audioService, SimultaneousActionsDisabler& disabler, AppStateMachine& machine,
                   MiniGameLoopActivity& miniGameLoopActivity);

protected:
    engine::Task<> DoClickAction() override;

private:
    AppStateMachine* applicationStateMachine_ = nullptr;
    MiniGameLoopActivity* miniGameLoopActivity_ = nullptr;
};

}  // namespace app
