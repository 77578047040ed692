#pragma once
#include "ApplicationStateMachine/IApplicationState.h"
#include "engine/di/Types.h"

namespace app {

// The step between two games of the loop: nothing to load or unload.
class MiniGameSwitchState final : public IApplicationState {
public:
    using Interfaces = engine::Types<IApplicationState>;

    ApplicationState StateName() const override { return ApplicationState::GameSwitchState; }
    engine::Task<> Enter(ApplicationState) override { return engine::CompletedTask(); }
    engine::Task<> Exit(ApplicationState) override { return engine::CompletedTask(); }
};

}  // namespace app
