#pragma once
#include "ApplicationStateMachine/IApplicationState.h"
#include "MiniGames/MiniGameNames.h"
#include "Services/Audio/AudioService.h"
#include "Services/MiniGame/MiniGameSelector.h"
#include "Services/SceneLoad/SceneLoadService.h"
#include "engine/di/Deps.h"
#include "engine/di/Types.h"

namespace app {

// A mini-game on top of whatever is loaded. The exit unloads the game it loaded, even if the selection
// changed while it ran.
class MiniGameState final : public IApplicationState {
public:
    using Inject = engine::Deps<SceneLoadService, MiniGameSelector, AudioService>;
    using Interfaces = engine::Types<IApplicationState>;

    MiniGameState(SceneLoadService& sceneLoadService, MiniGameSelector& selector, AudioService& audioService)
        : sceneLoadService_(sceneLoadService), selector_(selector), audioService_(audioService) {}

    ApplicationState StateName() const override { return ApplicationState::MiniGame; }
    engine::Task<> Enter(ApplicationState previousState) override;
    engine::Task<> Exit(ApplicationState nextState) override;

private:
    SceneLoadService& sceneLoadService_;
    MiniGameSelector& selector_;
    AudioService& audioService_;
    MiniGameNames activeMiniGame_ = MiniGameNames::None;
};

}  // namespace app
