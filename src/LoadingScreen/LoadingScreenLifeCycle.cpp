#include "LoadingScreen/LoadingScreenLifeCycle.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/tasks/OperationCanceled.h"

namespace app {

void LoadingScreenLifeCycle::Initialize() {
    Run(bootstrap_, stateMachine_, sessionInfo_, animation_, animation_.DestroyToken()).Forget();
}

engine::Task<> LoadingScreenLifeCycle::Run(ProjectBootstrap& bootstrap, AppStateMachine& stateMachine,
                                           SessionInfoService& sessionInfo,
                                           LoadingScreenAnimationController& animation,
                                           engine::CancellationToken sceneToken) {
    engine::Task<> setup = bootstrap.Setup();
    co_await animation.PlayAnimation();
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
