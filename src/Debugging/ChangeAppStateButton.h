#pragma once
#include "ApplicationStateMachine/AppStateMachine.h"
#include "ApplicationStateMachine/ApplicationState.h"
#include "Services/ActivitySelecting/MiniGameLoopActivity.h"
#include "UI/Buttons/UIButton.h"

namespace app {

// Leaves the current screen for `state`; the only way out of the random mini-game loop. Leaving a mini-game
// switches the loop off and also closes the cartoon scene under a game that a cartoon started, without
// waiting for that unload. Every press whose request the machine takes marks the game as closed; a press
// while a change runs, or toward the current state, changes nothing.
class ChangeAppStateButton : public UIButton {
public:
    using ConstructInject =
        engine::Deps<AudioService, SimultaneousActionsDisabler, AppStateMachine, MiniGameLoopActivity>;
    static constexpr const char* CartoonSceneName = "Cartoon";

    ApplicationState state = ApplicationState::MainMenu;

    void Construct(AudioService& audioService, SimultaneousActionsDisabler& disabler, AppStateMachine& machine,
                   MiniGameLoopActivity& miniGameLoopActivity);

    // What a press does, for other controls that leave the current screen the same way; completes when the
    // change has ended, at once when the machine would drop it.
    static engine::Task<> Leave(AppStateMachine& machine, MiniGameLoopActivity& loop, ApplicationState state);

protected:
    engine::Task<> DoClickAction() override;

private:
    AppStateMachine* applicationStateMachine_ = nullptr;
    MiniGameLoopActivity* miniGameLoopActivity_ = nullptr;
};

}  // namespace app
