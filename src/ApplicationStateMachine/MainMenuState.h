#pragma once
#include <vector>

#include "ApplicationStateMachine/IApplicationState.h"
#include "Services/Audio/AudioService.h"
#include "Services/SceneLoad/SceneLoadService.h"
#include "engine/di/Deps.h"
#include "engine/di/Types.h"

namespace app {

// The main map. Its entry starts the map's load alone without waiting for it (the load is skipped when the
// map is still the active scene under a cartoon or a game) and unmutes the map's channel; every exit mutes
// that channel with a fade.
class MainMenuState final : public IApplicationState {
public:
    using Inject = engine::Deps<SceneLoadService, AudioService>;
    using Interfaces = engine::Types<IApplicationState>;

    MainMenuState(SceneLoadService& sceneLoadService, AudioService& audioService)
        : sceneLoadService_(sceneLoadService), audioService_(audioService) {}

    ApplicationState StateName() const override { return ApplicationState::MainMenu; }
    engine::Task<> Enter(ApplicationState previousState) override;
    engine::Task<> Exit(ApplicationState nextState) override;

private:
    SceneLoadService& sceneLoadService_;
    AudioService& audioService_;
};

}  // namespace app
