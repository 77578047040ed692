#pragma once
#include <vector>

#include "ApplicationStateMachine/IApplicationState.h"
#include "ApplicationStateMachine/SuspendingStates.h"
#include "Services/SceneLoad/SceneLoadService.h"
#include "Services/VideoPlaying/IOnScreenVideo.h"
#include "engine/di/Deps.h"
#include "engine/di/Types.h"

namespace app {

// A cartoon over the map: its scene is loaded on top; a mini-game over it pauses its video and resumes it
// when it closes.
class CartoonState final : public IApplicationState {
public:
    using Inject = engine::Deps<SceneLoadService, IOnScreenVideo>;
    using Interfaces = engine::Types<IApplicationState>;

    CartoonState(SceneLoadService& sceneLoadService, IOnScreenVideo& videoPlayer)
        : sceneLoadService_(sceneLoadService), videoPlayer_(videoPlayer) {}

    ApplicationState StateName() const override { return ApplicationState::Cartoon; }
    engine::Task<> Enter(ApplicationState previousState) override;
    engine::Task<> Exit(ApplicationState nextState) override;

private:
    SceneLoadService& sceneLoadService_;
    IOnScreenVideo& videoPlayer_;
    std::vector<ApplicationState> scenesWithSuspendingTransit_ = SuspendingStates();
};

}  // namespace app
