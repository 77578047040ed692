/*
 * Loads the onboarding scene on entry, except on return from a mini-game, and unloads nothing on
 * exit.
 */
#include "ApplicationStateMachine/OnboardingState.h"

namespace app {

engine::Task<> OnboardingState::Enter(ApplicationState previousState) {
    if (previousState == ApplicationState::MiniGame) return engine::CompletedTask();
    return sceneLoadService_.LoadScene(Scenes::Onboarding);
}

engine::Task<> OnboardingState::Exit(ApplicationState) { return engine::CompletedTask(); }

}  // namespace app
