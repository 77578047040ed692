/*
 * Runs the last step: it offers the pajamas, waits until they reach the character, plays their
 * sound and animations, and closes the curtain. The waits are chained, so the sound finishes
 * before the character begins to change. No progress is counted here, hence the hidden bar.
 */
#include "MiniGames/Bath/GamePhases/SixPhase.h"

#include "engine/tasks/Delay.h"

namespace app::bath {

SixPhase::SixPhase(IBathCurtain& curtain, IBathCharacters& charBunny, IDressing& dressing, IBathTool& handleItem,
                   IBathProgressBar& bathProgressBar, DetachHandleItemOperation detachHandleItem, float curtainDelay,
                   SetDisableHandleItemStateOperation setDisableHandleItemState, engine::CancellationToken token)
    : _curtain(curtain),
      _charBunny(charBunny),
      _dressing(dressing),
      _handleItem(handleItem),
      _bathProgressBar(bathProgressBar),
      DetachHandleItem(std::move(detachHandleItem)),
      _curtainDelay(curtainDelay),
      SetDisableHandleItemState(std::move(setDisableHandleItemState)),
      token_(std::move(token)) {}

engine::Task<> SixPhase::ExecuteAsync() {
    SetDisableHandleItemState(false);
    _bathProgressBar.SetShown(false);
    _handleItem.SetupVisual(BathHandleItemType::Pajamas);
    _charBunny.PlayShiny().Forget();
    _handleItem.SetShown(true);
    _handleItem.DoPunch();
    co_await _dressing.PlayDressing(_handleItem);
    token_.ThrowIfCancellationRequested();
    // Hidden as soon as dressing is done, even if the finger still holds the tool.
    _handleItem.SetShown(false);
    co_await _dressing.PlayPajamasSound();
    token_.ThrowIfCancellationRequested();
    HandleItemZone zone = _handleItem.CurrentZone();
    co_await _charBunny.PlayPajamasStart(zone);
    token_.ThrowIfCancellationRequested();
    // Left running unawaited, so the character keeps moving through the delay and while the
    // curtain closes.
    _charBunny.PlayPajamas(_handleItem.CurrentZone()).Forget();
    co_await engine::Delay(_curtainDelay, token_);
    co_await _curtain.PlayIn();
    token_.ThrowIfCancellationRequested();
}

}  // namespace app::bath
