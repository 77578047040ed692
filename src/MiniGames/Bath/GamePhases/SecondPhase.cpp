/*
 * Runs the soaping step: it sets the bath scene behind the closed curtain, opens it, then waits on
 * the washing piece. One subscription changes the character's animation when washing starts. The
 * tool ends hidden while the progress bar stays up for the next phase.
 */
#include "MiniGames/Bath/GamePhases/SecondPhase.h"

#include "engine/tasks/Delay.h"

namespace app::bath {

SecondPhase::SecondPhase(IBathCurtain& curtain, IBathCharacters& charBunny, IWashing& washing, IBathTool& handleItem,
                         IBathProgressBar& bathProgressBar, float curtainDelay, IBackgroundSetter& backgroundSetter,
                         DetachHandleItemOperation detachHandleItem,
                         SetDisableHandleItemStateOperation setDisableHandleItemState, engine::CancellationToken token)
    : _curtain(curtain),
      _charBunny(charBunny),
      _washing(washing),
      _handleItem(handleItem),
      _bathProgressBar(bathProgressBar),
      _curtainDelay(curtainDelay),
      _backgroundSetter(backgroundSetter),
      DetachHandleItem(std::move(detachHandleItem)),
      SetDisableHandleItemState(std::move(setDisableHandleItemState)),
      token_(std::move(token)) {}

void SecondPhase::SetUIState(bool state) {
    _bathProgressBar.SetShown(state);
    _handleItem.SetShown(state);
}

engine::Task<> SecondPhase::ExecuteAsync() {
    _charBunny.ActiveMainChar(true);
    // The scene rests behind the curtain that FirstPhase closed.
    co_await engine::Delay(_curtainDelay, token_);
    SetDisableHandleItemState(false);
    SetUIState(true);
    _handleItem.SetupVisual(BathHandleItemType::Wash);
    _backgroundSetter.SetBath();
    _charBunny.PlayMudLoop().Forget();
    _handleItem.SetBlock(true);
    co_await _curtain.PlayOut();
    token_.ThrowIfCancellationRequested();
    _handleItem.DoPunch();
    // Subscribed before PlayWashing so the start event cannot slip by, and dropped right after it.
    auto onWashingStarted = _washing.WashingStarted().Subscribe([this] { _charBunny.PlayMudSpecial().Forget(); });
    co_await _washing.PlayWashing(_handleItem, _bathProgressBar, _charBunny.SelectedCharacterType());
    token_.ThrowIfCancellationRequested();
    onWashingStarted.Reset();
    // Not awaited, so the phase ends at once; the trip home takes 0.7 s and ThirdPhase pauses 0.8
    // s before it dresses the tool again.
    DetachHandleItem().Forget();
    _handleItem.SetShown(false);
}

}  // namespace app::bath
