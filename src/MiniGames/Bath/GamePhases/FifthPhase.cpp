/*
 * Runs the combing step from a hidden tool to a hidden tool. It sets up the character, the comb
 * and the bar, waits for the old drag to end, then shows the comb and hands control to the combing
 * piece. The fluffy loop runs unawaited beneath all this until the end animation.
 */
#include "MiniGames/Bath/GamePhases/FifthPhase.h"

#include "engine/tasks/Delay.h"

namespace app::bath {

FifthPhase::FifthPhase(IBathCharacters& charBunny, ICombing& combing, IBathTool& handleItem,
                       IBathProgressBar& bathProgressBar, DetachHandleItemOperation detachHandleItem,
                       SetDisableHandleItemStateOperation setDisableHandleItemState, engine::CancellationToken token)
    : _charBunny(charBunny),
      _combing(combing),
      _handleItem(handleItem),
      _bathProgressBar(bathProgressBar),
      DetachHandleItem(std::move(detachHandleItem)),
      SetDisableHandleItemState(std::move(setDisableHandleItemState)),
      token_(std::move(token)) {}

engine::Task<> FifthPhase::ExecuteAsync() {
    _charBunny.PlayFluffyLoop().Forget();
    _combing.Initialize(_charBunny.SelectedCharacterType()).Forget();
    _handleItem.SetupVisual(BathHandleItemType::Comb);
    _bathProgressBar.Refresh();
    SetDisableHandleItemState(false);
    co_await DetachHandleItem();
    token_.ThrowIfCancellationRequested();
    // The 0.7 s trip home and this pause bring the comb in about 1.2 s after the start.
    co_await engine::Delay(0.5, token_);
    _handleItem.SetShown(true);
    _handleItem.DoPunch();
    co_await _combing.PlayCombing(_handleItem, _bathProgressBar);
    token_.ThrowIfCancellationRequested();
    // Not awaited: the comb is hidden at once and goes home during the following pause.
    DetachHandleItem().Forget();
    _handleItem.SetShown(false);
    co_await engine::Delay(0.5, token_);
    co_await _charBunny.PlayFluffyEnd();
    token_.ThrowIfCancellationRequested();
}

}  // namespace app::bath
