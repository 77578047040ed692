/*
 * Runs the drying step: it prepares the room behind the closed curtain, opens it, and lets the
 * drying piece decide when the step is done. Meanwhile two event subscriptions steer the
 * character's loops, and they last only as long as the drying wait.
 */
#include "MiniGames/Bath/GamePhases/FourthPhase.h"

namespace app::bath {

FourthPhase::FourthPhase(IBathCurtain& curtain, IBathCharacters& charBunny, IDrying& drying, IBathTool& handleItem,
                         IBathProgressBar& bathProgressBar, IBackgroundSetter& backgroundSetter,
                         SetDisableHandleItemStateOperation setDisableHandleItemState, engine::CancellationToken token)
    : _curtain(curtain),
      _charBunny(charBunny),
      _drying(drying),
      _handleItem(handleItem),
      _bathProgressBar(bathProgressBar),
      _backgroundSetter(backgroundSetter),
      SetDisableHandleItemState(std::move(setDisableHandleItemState)),
      token_(std::move(token)) {}

engine::Task<> FourthPhase::ExecuteAsync() {
    // The tool's own picture stays hidden in a drag; Drying drives a separate Hairdryer object.
    SetDisableHandleItemState(true);
    _bathProgressBar.Refresh();
    _handleItem.SetupVisual(BathHandleItemType::Hairdryer);
    _charBunny.PlayWetLoop().Forget();
    _backgroundSetter.SetRoom();
    co_await _curtain.PlayOut();
    token_.ThrowIfCancellationRequested();
    // Both handlers are in place before PlayDrying, so its first event is not missed.
    auto onDryingStarted = _drying.DryingStarted().Subscribe([this] { _charBunny.PlayHairdryerLoop().Forget(); });
    auto onDryingStopped = _drying.DryingStopped().Subscribe([this] { _charBunny.PlayWetLoop().Forget(); });
    // ThirdPhase left the tool blocked; it is freed only once the curtain is open.
    _handleItem.SetBlock(false);
    _handleItem.DoPunch();
    co_await _drying.PlayDrying(_handleItem, _bathProgressBar);
    token_.ThrowIfCancellationRequested();
    onDryingStarted.Reset();
    onDryingStopped.Reset();
    _handleItem.SetShown(false);
    co_await _charBunny.PlayHairdryerEnd();
    token_.ThrowIfCancellationRequested();
}

}  // namespace app::bath
