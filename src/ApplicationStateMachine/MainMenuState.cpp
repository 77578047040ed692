#include "ApplicationStateMachine/MainMenuState.h"

namespace app {

engine::Task<> MainMenuState::Enter(ApplicationState) {
    // Started whatever the previous state: over the map the load is a no-op, and a game that ran over the
    // onboarding must still end on the map rather than on the onboarding scene.
    sceneLoadService_.LoadScene(Scenes::MainMenu).Forget();
    audioService_.UnmuteAll(SoundSource::MainMenu);
    return engine::CompletedTask();
}

engine::Task<> MainMenuState::Exit(ApplicationState) {
    audioService_.MuteAll(SoundSource::MainMenu, true);
    return engine::CompletedTask();
}

}  // namespace app
