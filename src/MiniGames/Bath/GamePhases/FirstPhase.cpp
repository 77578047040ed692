/*
 * Opens the curtain on the greeting, holds the routine until the start button is pressed, then
 * closes the curtain again. The button's event is turned into an awaitable task by a completion
 * source that the press handler fulfils.
 */
#include "MiniGames/Bath/GamePhases/FirstPhase.h"

#include "engine/tasks/Delay.h"

namespace app::bath {

FirstPhase::FirstPhase(IBathCurtain& curtain, IBathCharacters& charBunny, IStartBathButton& startBathButton,
                       float curtainDelay, SetDisableHandleItemStateOperation setDisableHandleItemState,
                       engine::CancellationToken token)
    : _curtain(curtain),
      _charBunny(charBunny),
      _startBathButton(startBathButton),
      _curtainDelay(curtainDelay),
      SetDisableHandleItemState(std::move(setDisableHandleItemState)),
      token_(std::move(token)) {}

engine::Task<> FirstPhase::ExecuteAsync() {
    co_await engine::Delay(_curtainDelay, token_);
    SetDisableHandleItemState(false);
    _charBunny.ActiveMainChar(false);
    co_await _curtain.PlayOut();
    // The curtain call takes no token, so cancellation is checked by hand before the characters
    // are touched again.
    token_.ThrowIfCancellationRequested();
    _charBunny.SetTimeScale(true);
    _charBunny.PlayAllGreetingsIdle();
    co_await WaitForButtonPress();
    _charBunny.BlockGreetingsChars();
    co_await _charBunny.PlayGreetingsAction();
    token_.ThrowIfCancellationRequested();
    co_await _curtain.PlayIn();
    token_.ThrowIfCancellationRequested();
}

engine::Task<> FirstPhase::WaitForButtonPress() {
    // The source must exist before the subscription, because the handler reads it on a press.
    _tcs = std::make_unique<engine::CompletionSource<>>();
    _startBathButton.Appear();
    pressed_ = _startBathButton.OnPressed().Subscribe([this] {
        // The handler goes with its subscription; what it needs is taken first.
        auto* tcs = _tcs.get();
        auto& button = _startBathButton;
        // Dropping the subscription first makes this a one-shot handler: a further press during
        // the fade finds nothing to run.
        pressed_.Reset();
        tcs->TrySetResult();
        button.FadeOut();
    });
    auto wait = _tcs->GetTask(token_);
    co_await wait;
}

}  // namespace app::bath
