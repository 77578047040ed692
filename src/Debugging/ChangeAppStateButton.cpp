#include "Debugging/ChangeAppStateButton.h"

#include "engine/scene/SceneManager.h"

namespace app {

void ChangeAppStateButton::Construct(AudioService& audioService, SimultaneousActionsDisabler& disabler,
                                     AppStateMachine& machine, MiniGameLoopActivity& miniGameLoopActivity) {
    UIButton::Construct(audioService, disabler);
    applicationStateMachine_ = &machine;
    miniGameLoopActivity_ = &miniGameLoopActivity;
}

engine::Task<> ChangeAppStateButton::DoClickAction() {
    if (!applicationStateMachine_ || !miniGameLoopActivity_) co_return;
    AppStateMachine& machine = *applicationStateMachine_;
    MiniGameLoopActivity& loop = *miniGameLoopActivity_;
    if (machine.CurrentState() == ApplicationState::MiniGame) {
        if (loop.IsLoopActive()) loop.ActiveGameLoop(false);
        auto& scenes = engine::SceneManager::Current();
        if (scenes.IsLoaded(CartoonSceneName)) scenes.UnloadScene(CartoonSceneName).Forget();
    }
    loop.SetGameClosedState(true);
    co_await machine.ChangeState(state);
}

}  // namespace app
