#pragma once
#include "Common/CartoonNames.h"
#include "Services/CartoonPlaying/ICartoonStateRequest.h"
#include "engine/di/Deps.h"

namespace app {

// The cartoon chosen last, which the cartoon scene plays; choosing and playing also asks for the Cartoon
// state. Main thread; project-wide.
class CartoonSelector {
public:
    using Inject = engine::Deps<ICartoonStateRequest>;

    explicit CartoonSelector(ICartoonStateRequest& appStateMachine) : appStateMachine_(appStateMachine) {}

    void Select(CartoonNames cartoon) { selectedCartoon_ = cartoon; }
    // Returns at once; the state change goes on by itself (or is dropped by the state machine).
    void SelectAndPlay(CartoonNames cartoon);
    CartoonNames SelectedCartoon() const { return selectedCartoon_; }

private:
    ICartoonStateRequest& appStateMachine_;
    CartoonNames selectedCartoon_ = CartoonNames::FriboFull;
};

}  // namespace app
