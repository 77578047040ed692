/*
 * Runs the bath from start to reward. Initialize builds the phase list, gives the bar and curtain
 * their sound service, listens for presses on the tool and only then launches Start, which runs
 * the base start, the phases and the finish in turn. Phases reach back through two callbacks: one
 * takes the tool from the finger, the other sets a flag that the next press reads. Dispose undoes
 * the listening and the drag before the base cleans up.
 */
#include "MiniGames/Bath/BathMiniGameLifeCycle.h"

#include "MiniGames/Bath/GamePhases/PhaseExecutor.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/Delay.h"

namespace app::bath {

BathMiniGameLifeCycle::BathMiniGameLifeCycle(
    AppStateMachine& appStateMachine, IGiveFivePresenter& giveFive, IMiniGameAnalytics& analyticsService,
    IMiniGameLoopActivity& miniGameLoopActivity, Transition& viewTransition, BathLearning& learning,
    AudioService& audioService, DragAndDropService& dragAndDropService, HandleItem& handleItem, Curtain& curtain,
    BathProgressBar& bathProgressBar, Char& charBunny, BackgroundSetter& backgroundSetter, Washing& washing,
    Drying& drying, Combing& combing, Dressing& dressing, IHelpHand&, StartBathButton& startBathButton)
    : DefaultMiniGameLifeCycle(appStateMachine, giveFive, analyticsService, miniGameLoopActivity, viewTransition),
      learning(learning),
      audioService(audioService),
      dragAndDropService(dragAndDropService),
      handleItem(handleItem),
      curtain(curtain),
      bathProgressBar(bathProgressBar),
      charBunny(charBunny),
      backgroundSetter(backgroundSetter),
      washing(washing),
      drying(drying),
      combing(combing),
      dressing(dressing),
      startBathButton(startBathButton) {}

void BathMiniGameLifeCycle::Initialize() {
    // Both callbacks hold this object's plain pointer, so the phases must not use them after it is
    // gone.
    DetachHandleItemOperation detach = [this] { return DetachHandleItem(); };
    SetDisableHandleItemStateOperation setDisable = [this](bool state) { SetDisableHandleItemState(state); };
    PhaseFactory factory(curtain, charBunny, washing, drying, combing, dressing, handleItem, CurtainDelay,
                         bathProgressBar, backgroundSetter, detach, setDisable, startBathButton, SceneToken());
    _phases = factory.CreatePhases();
    bathProgressBar.Initialize(audioService);
    curtain.Initialize(audioService);
    // First on the tool's press, ahead of the handlers the tools add later.
    toolPressed_ = handleItem.OnToolPressed().Subscribe([this](IBathTool&, HandleItemZone zone) {
        DragObject(handleItem, zone);
    });
    // Not awaited: Initialize can return while the game is still running, so everything Start
    // needs is set up above.
    Start().Forget();
}

void BathMiniGameLifeCycle::Dispose() {
    // The press handler goes first, so no new press can attach the tool after the detach below.
    toolPressed_.Reset();
    dragAndDropService.Detach(handleItem.GetTransform());
    DefaultMiniGameLifeCycle::Dispose();
}

engine::Task<> BathMiniGameLifeCycle::Start() {
    co_await DefaultMiniGameLifeCycle::Start();
    co_await ExecutePhasesAsync();
    Finish().Forget();
}

engine::Task<> BathMiniGameLifeCycle::ExecutePhasesAsync() {
    PhaseExecutor executor(_phases);
    co_await executor.ExecutePhasesAsync();
}

void BathMiniGameLifeCycle::DragObject(HandleItem& obj, HandleItemZone) {
    // The drag service outlives the scene: the drop reaches the tool only while it exists.
    engine::Ref<HandleItem> tool(&obj);
    dragAndDropService.Attach(obj.GetTransform(), [tool] {
        if (auto* t = tool.Get()) t->ReturnToStartPosition();
    });
    obj.StartMoving();
    // The flag is read at the press: a change during a drag shows only from the next one.
    obj.SetMainItemVisibility(!_needDisableHandleItem);
}

engine::Task<> BathMiniGameLifeCycle::DetachHandleItem() {
    dragAndDropService.Detach(handleItem.GetTransform());
    handleItem.ReturnToStartPosition();
    // The caller's next step waits for this pause, which the scene's token can cut short.
    co_await engine::Delay(FinishPhaseDelay, SceneToken());
}

}  // namespace app::bath
