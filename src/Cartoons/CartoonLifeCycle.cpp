#include "Cartoons/CartoonLifeCycle.h"

#include <exception>
#include <functional>

#include "engine/core/Log.h"
#include "engine/tasks/Delay.h"
#include "engine/tasks/OperationCanceled.h"

namespace app {

CartoonLifeCycle::CartoonLifeCycle(CartoonSelector& cartoonSelector, AppStateMachine& appStateMachine,
                                   ViewService& viewService, engine::Factory<CartoonPlayer>& cartoonPlayer,
                                   IInternetConnection& internetConnection)
    : cartoonSelector_(cartoonSelector),
      appStateMachine_(appStateMachine),
      viewService_(viewService),
      internetConnection_(internetConnection),
      cartoonPlayer_(cartoonPlayer.Create()) {}

void CartoonLifeCycle::Initialize() {
    previousState_ = appStateMachine_.PreviousState();
    changing_ = appStateMachine_.OnStateChanging.Subscribe([this](const ChangingStateData& s) { CheckCartoonClosed(s); });
    opened_ = viewService_.OnViewOpened.Subscribe([this] { Pause(); });
    closed_ = viewService_.OnViewClosed.Subscribe([this] { Resume(); });
    PlayCartoon().Forget();
}

void CartoonLifeCycle::Dispose() {
    changing_.Reset();
    opened_.Reset();
    closed_.Reset();
    // The scene went without the announced change to the map (another state, or the app's end).
    StopOnce();
    disposed_ = true;
}

engine::Task<> CartoonLifeCycle::PlayCartoon() {
    auto keep = shared_from_this();
    engine::Log::Info("PlayCartoon");
    std::shared_ptr<CartoonPlayer> player = cartoonPlayer_;
    bool failed = false;
    try {
        co_await player->Play(cartoonSelector_.SelectedCartoon());
    } catch (const engine::OperationCanceled&) {
        throw;
    } catch (const std::exception& e) {
        engine::Log::Error("The cartoon {} stopped on an error: {}", ToString(cartoonSelector_.SelectedCartoon()),
                           e.what());
        failed = true;
    }
    // Stopped from outside: the change that stopped it is already under way.
    if (stopped_ || disposed_) co_return;
    if (failed) StopOnce();
    // A cartoon that ends at once (no parts) ends inside the change that opened it, which would drop the
    // request.
    AppStateMachine& machine = appStateMachine_;
    std::function<bool()> changing = [&machine] { return machine.IsChanging(); };
    co_await engine::WaitWhile(changing);
    if (disposed_) co_return;
    ReturnToPreviousState(!internetConnection_.HasConnection());
}

void CartoonLifeCycle::ReturnToPreviousState(bool showNoConnection) {
    if (!showNoConnection) {
        appStateMachine_.ChangeState(previousState_).Forget();
        return;
    }
    // Shown over the screen the child is back on, once the change has ended.
    auto back = [](AppStateMachine& machine, ViewService& views, ApplicationState state) -> engine::Task<> {
        co_await machine.ChangeState(state);
        co_await views.PlayView(ViewNames::InternetConnection);
    };
    back(appStateMachine_, viewService_, previousState_).Forget();
}

void CartoonLifeCycle::CheckCartoonClosed(const ChangingStateData& state) {
    if (state.NextState == ApplicationState::MainMenu) StopOnce();
}

void CartoonLifeCycle::StopOnce() {
    if (stopped_) return;
    stopped_ = true;
    cartoonPlayer_->Stop();
}

}  // namespace app
