/*
 * Loads the selected mini-game on entry, then on exit mutes its sound channel and unloads it.
 */
#include "ApplicationStateMachine/MiniGameState.h"

namespace app {

engine::Task<> MiniGameState::Enter(ApplicationState) {
    activeMiniGame_ = selector_.SelectedMiniGame();
    return sceneLoadService_.LoadMiniGame(activeMiniGame_, engine::LoadSceneMode::Additive);
}

engine::Task<> MiniGameState::Exit(ApplicationState) {
    // Nothing waits for the fade here; the unload is requested straight after.
    audioService_.MuteAll(SoundSource::MiniGame, true);
    return sceneLoadService_.UnloadMiniGame(activeMiniGame_);
}

}  // namespace app
