/*
 * Entering returns the scene load's own task; leaving completes at once and unloads nothing.
 */
#include "ApplicationStateMachine/LoadingScreenState.h"

namespace app {

engine::Task<> LoadingScreenState::Enter(ApplicationState) { return sceneLoadService_.LoadScene(Scenes::LoadingScreen); }

engine::Task<> LoadingScreenState::Exit(ApplicationState) { return engine::CompletedTask(); }

}  // namespace app
