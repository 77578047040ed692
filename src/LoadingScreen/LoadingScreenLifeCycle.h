#pragma once
#include "ApplicationStateMachine/AppStateMachine.h"
#include "LoadingScreen/LoadingScreenAnimationController.h"
#include "Services/ProjectBootstrap/ProjectBootstrap.h"
#include "Services/SessionInfo/SessionInfoService.h"
#include "engine/di/Deps.h"
#include "engine/di/IInitializable.h"
#include "engine/di/Types.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"

namespace app {

// The loading scene's flow: the set-up and the logo animation side by side, then the onboarding on a first
// run or the map after a completed onboarding. The flow ends quietly if the scene goes first.
class LoadingScreenLifeCycle final : public engine::IInitializable {
public:
    using Inject = engine::Deps<ProjectBootstrap, AppStateMachine, SessionInfoService, LoadingScreenAnimationController>;
    using Interfaces = engine::Types<engine::IInitializable>;

    LoadingScreenLifeCycle(ProjectBootstrap& bootstrap, AppStateMachine& stateMachine, SessionInfoService& sessionInfo,
                           LoadingScreenAnimationController& animation)
        : bootstrap_(bootstrap), stateMachine_(stateMachine), sessionInfo_(sessionInfo), animation_(animation) {}

    // Starts the flow and returns at once.
    void Initialize() override;

private:
    // Static, with project services only after the animation: the scene (and this object) may be gone by the
    // time the state change completes.
    static engine::Task<> Run(ProjectBootstrap& bootstrap, AppStateMachine& stateMachine,
                              SessionInfoService& sessionInfo, LoadingScreenAnimationController& animation,
                              engine::CancellationToken sceneToken);

    ProjectBootstrap& bootstrap_;
    AppStateMachine& stateMachine_;
    SessionInfoService& sessionInfo_;
    LoadingScreenAnimationController& animation_;
};

}  // namespace app
