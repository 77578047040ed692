#pragma once
#include "ApplicationStateMachine/IApplicationState.h"
#include "Services/SceneLoad/SceneLoadService.h"
#include "engine/di/Deps.h"
#include "engine/di/Types.h"

namespace app {

// The onboarding, loaded alone; coming back from its mini-game finds it still loaded underneath.
class OnboardingState final : public IApplicationState {
public:
    using Inject = engine::Deps<SceneLoadService>;
    using Interfaces = engine::Types<IApplicationState>;

    explicit OnboardingState(SceneLoadService& sceneLoadService) : sceneLoadService_(sceneLoadService) {}

    ApplicationState StateName() const override { return ApplicationState::Onboarding; }
    engine::Task<> Enter(ApplicationState previousState) override;
    engine::Task<> Exit(ApplicationState nextState) override;

private:
    SceneLoadService& sceneLoadService_;
};

}  // namespace app
