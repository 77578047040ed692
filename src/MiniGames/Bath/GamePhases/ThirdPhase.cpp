/*
 * Runs the rinsing step on the stage SecondPhase left open: it swaps the tool for the shower,
 * waits for the showering, then plays the two ending animations and closes the curtain. The closed
 * curtain lets FourthPhase change the background out of sight.
 */
#include "MiniGames/Bath/GamePhases/ThirdPhase.h"

#include "engine/tasks/Delay.h"

namespace app::bath {

ThirdPhase::ThirdPhase(IBathCurtain& curtain, IBathCharacters& charBunny, IWashing& washing, IBathTool& handleItem,
                       IBathProgressBar& bathProgressBar, DetachHandleItemOperation detachHandleItem,
                       SetDisableHandleItemStateOperation setDisableHandleItemState, engine::CancellationToken token)
    : _curtain(curtain),
      _charBunny(charBunny),
      _washing(washing),
      _handleItem(handleItem),
      _bathProgressBar(bathProgressBar),
      DetachHandleItem(std::move(detachHandleItem)),
      SetDisableHandleItemState(std::move(setDisableHandleItemState)),
      token_(std::move(token)) {}

engine::Task<> ThirdPhase::ExecuteAsync() {
    SetDisableHandleItemState(true);
    _bathProgressBar.Refresh();
    // Longer than the 0.7 s trip home begun by SecondPhase, so the tool has arrived before its
    // picture changes.
    co_await engine::Delay(0.8, token_);
    _handleItem.SetupVisual(BathHandleItemType::Shower);
    _handleItem.SetShown(true);
    _handleItem.DoPunch();
    _charBunny.PlayUnderFoam().Forget();
    co_await _washing.PlayShowering();
    token_.ThrowIfCancellationRequested();
    // Awaited, unlike in SecondPhase: the tool is home before it is blocked and the ending starts.
    co_await DetachHandleItem();
    token_.ThrowIfCancellationRequested();
    _handleItem.SetBlock(true);
    co_await _charBunny.PlayShowerEndStart();
    token_.ThrowIfCancellationRequested();
    co_await _charBunny.PlayShowerEndLoop();
    token_.ThrowIfCancellationRequested();
    co_await _curtain.PlayIn();
    token_.ThrowIfCancellationRequested();
}

}  // namespace app::bath
