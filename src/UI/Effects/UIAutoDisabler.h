#pragma once
#include "ApplicationStateMachine/AppStateMachine.h"
#include "ApplicationStateMachine/ApplicationState.h"
#include "engine/core/Event.h"
#include "engine/di/Deps.h"
#include "engine/scene/Component.h"

namespace app {

// Keeps its object active exactly while the app is in `applicationState`, from the first state change on.
// It listens from its creation to its destruction, also while its object is inactive.
class UIAutoDisabler : public engine::Component {
public:
    using ConstructInject = engine::Deps<AppStateMachine>;

    ApplicationState applicationState = ApplicationState::MainMenu;

    void Construct(AppStateMachine& appStateMachine);

private:
    engine::Subscription stateChanged_;
};

}  // namespace app
