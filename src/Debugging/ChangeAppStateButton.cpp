#include "Debugging/ChangeAppStateButton.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"

namespace app {

void ChangeAppStateButton::Construct(AudioService& audioService, SimultaneousActionsDisabler& disabler,
                                     AppStateMachine& machine, MiniGameLoopActivity& miniGameLoopActivity) {
    UIButton::Construct(audioService, disabler);
    applicationStateMachine_ = &machine;
    miniGameLoopActivity_ = &miniGameLoopActivity;
}

engine::Task<> ChangeAppStateButton::DoClickAction() {
    if (!applicationStateMachine_ || !miniGameLoopActivity_) return engine::CompletedTask();
    return Leave(*applicationStateMachine_, *miniGameLoopActivity_, state);
}

engine::Task<> ChangeAppStateButton::Leave(AppStateMachine& machine, MiniGameLoopActivity& loop,
                                           ApplicationState state) {
    // The machine would drop this request: ending the loop or marking the game closed now would strand the
    // app in whatever the running change leads to (a loop's next game with no loop, say).
    if (machine.IsChanging() || machine.CurrentState() == state) {
        engine::Log::Info("ChangeAppStateButton: the change to {} is not taken now", ToString(state));
        co_return;
    }
    if (machine.CurrentState() == ApplicationState::MiniGame) {
        if (loop.IsLoopActive()) loop.ActiveGameLoop(false);
        auto& scenes = engine::SceneManager::Current();
        if (scenes.IsLoaded(CartoonSceneName)) scenes.UnloadScene(CartoonSceneName).Forget();
    }
    loop.SetGameClosedState(true);
    co_await machine.ChangeState(state);
}

}  // namespace app
