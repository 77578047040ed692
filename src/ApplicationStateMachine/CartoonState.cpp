/*
 * Chooses between keeping the cartoon's scene and loading or unloading it, by the state on the
 * other side of the change.
 */
#include "ApplicationStateMachine/CartoonState.h"

namespace app {

engine::Task<> CartoonState::Enter(ApplicationState previousState) {
    // Coming from MiniGame, the scene was left loaded by Exit, so only the video resumes.
    if (Contains(scenesWithSuspendingTransit_, previousState)) {
        videoPlayer_.Resume();
        return engine::CompletedTask();
    }
    return sceneLoadService_.LoadScene(Scenes::Cartoon, engine::LoadSceneMode::Additive);
}

engine::Task<> CartoonState::Exit(ApplicationState nextState) {
    if (Contains(scenesWithSuspendingTransit_, nextState)) {
        videoPlayer_.Pause();
        return engine::CompletedTask();
    }
    return sceneLoadService_.UnloadScene(Scenes::Cartoon);
}

}  // namespace app
