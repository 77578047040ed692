/*
 * Gives the state machine its Loading state, which answers Enter by loading one scene through the
 * scene service.
 */
#pragma once
#include "ApplicationStateMachine/IApplicationState.h"
#include "Services/SceneLoad/SceneLoadService.h"
#include "engine/di/Deps.h"
#include "engine/di/Types.h"

namespace app {

// The loading screen, loaded alone.
class LoadingScreenState final : public IApplicationState {
public:
    using Inject = engine::Deps<SceneLoadService>;
    using Interfaces = engine::Types<IApplicationState>;

    explicit LoadingScreenState(SceneLoadService& sceneLoadService) : sceneLoadService_(sceneLoadService) {}

    // The machine finds the state by this value, and its Initialize makes it current without
    // calling Enter.
    ApplicationState StateName() const override { return ApplicationState::Loading; }
    engine::Task<> Enter(ApplicationState previousState) override;
    engine::Task<> Exit(ApplicationState nextState) override;

private:
    // Held by reference, so the service must outlive this state.
    SceneLoadService& sceneLoadService_;
};

}  // namespace app
