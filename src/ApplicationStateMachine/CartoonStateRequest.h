#pragma once
#include "ApplicationStateMachine/AppStateMachine.h"
#include "Services/CartoonPlaying/ICartoonStateRequest.h"

namespace app {

// Cartoon selection's request for the Cartoon state: started, not awaited (the machine may drop it).
class CartoonStateRequest final : public ICartoonStateRequest {
public:
    using Inject = engine::Deps<AppStateMachine>;
    using Interfaces = engine::Types<ICartoonStateRequest>;
    explicit CartoonStateRequest(AppStateMachine& machine) : machine_(machine) {}

    void RequestCartoonState() override { machine_.ChangeState(ApplicationState::Cartoon).Forget(); }

private:
    AppStateMachine& machine_;
};

}  // namespace app
