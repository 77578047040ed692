#pragma once
#include <memory>

#include "ApplicationStateMachine/AppStateMachine.h"
#include "Services/CartoonPlaying/CartoonPlayer.h"
#include "Services/CartoonPlaying/CartoonSelector.h"
#include "Services/FirebaseServices/IInternetConnection.h"
#include "UI/Views/ViewService.h"
#include "engine/core/Event.h"
#include "engine/di/Deps.h"
#include "engine/di/Factory.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"
#include "engine/di/Types.h"

namespace app {

// The cartoon scene's life: when the scene's container is built it records the state the cartoon was
// started from and plays the selected cartoon; a pop-up view pauses the cartoon and the last view's end
// resumes it; the announced change to the map stops it (one "close" report). After a cartoon that ended on
// its own (played to its end, or given up for want of its clips) the app goes back to the recorded state,
// with the no-connection view when the network was the cause; a cartoon stopped from outside requests
// nothing, as the change that stopped it is under way. A play that fails is logged as an error, stopped and
// ended the same way, never left on a dead screen. The scene's end stops a cartoon still playing.
class CartoonLifeCycle final : public engine::IInitializable,
                               public engine::IDisposable,
                               public std::enable_shared_from_this<CartoonLifeCycle> {
public:
    using Inject = engine::Deps<CartoonSelector, AppStateMachine, ViewService, engine::Factory<CartoonPlayer>,
                                IInternetConnection>;
    using Interfaces = engine::Types<engine::IInitializable, engine::IDisposable>;

    CartoonLifeCycle(CartoonSelector& cartoonSelector, AppStateMachine& appStateMachine, ViewService& viewService,
                     engine::Factory<CartoonPlayer>& cartoonPlayer, IInternetConnection& internetConnection);

    void Initialize() override;
    void Dispose() override;

    CartoonNames CartoonName() const { return cartoonSelector_.SelectedCartoon(); }
    ApplicationState PreviousState() const { return previousState_; }
    CartoonPlayer& Player() { return *cartoonPlayer_; }

private:
    engine::Task<> PlayCartoon();
    void ReturnToPreviousState(bool showNoConnection);
    void CheckCartoonClosed(const ChangingStateData& state);
    void StopOnce();
    void Pause() { cartoonPlayer_->Pause(); }
    void Resume() { cartoonPlayer_->Resume(); }

    CartoonSelector& cartoonSelector_;
    AppStateMachine& appStateMachine_;
    ViewService& viewService_;
    IInternetConnection& internetConnection_;
    std::shared_ptr<CartoonPlayer> cartoonPlayer_;
    ApplicationState previousState_ = ApplicationState::None;
    bool stopped_ = false;
    bool disposed_ = false;
    engine::Subscription changing_;
    engine::Subscription opened_;
    engine::Subscription closed_;
};

}  // namespace app
