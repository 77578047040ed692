#include "LoadingScreen/LoadingScreenLifeCycle.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/tasks/Delay.h"
#include "engine/tasks/OperationCanceled.h"

namespace app {

void LoadingScreenLifeCycle::Initialize() {
    Run(bootstrap_, stateMachine_, sessionInfo_, animation_, animation_.DestroyToken()).Forget();
}

engine::Task<> LoadingScreenLifeCycle::Run(ProjectBootstrap& bootstrap, AppStateMachine& stateMachine,
                                           SessionInfoService& sessionInfo,
                                           LoadingScreenAnimationController& animation,
                                           engine::CancellationToken sceneToken) {
    engine::Task<> logo = animation.PlayAnimation();
    // The set-up starts on the next frame, once the loading scene is on screen: its first steps store values
    // and sign in, which would otherwise hold back the app's first picture.
    co_await engine::NextFrame(sceneToken);
    engine::Task<> setup = bootstrap.Setup();
    co_await logo;
    try {
        co_await setup;
    } catch (const engine::OperationCanceled&) {
        throw;
    } catch (const std::exception& e) {
        engine::Log::Error("Start-up failed: {}", e.what());
    }
    sceneToken.ThrowIfCancellationRequested();
    auto next = sessionInfo.IsOnboardingCompleted() ? ApplicationState::MainMenu : ApplicationState::Onboarding;
    co_await stateMachine.ChangeState(next);
}

}  // namespace app
