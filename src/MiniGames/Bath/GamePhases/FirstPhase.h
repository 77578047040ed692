#pragma once
#include <memory>

#include "MiniGames/Bath/GamePhases/IPhase.h"
#include "MiniGames/Bath/GamePhases/PhaseOperations.h"
#include "MiniGames/Bath/IBathCharacters.h"
#include "MiniGames/Bath/IBathCurtain.h"
#include "MiniGames/Bath/IStartBathButton.h"
#include "engine/core/Event.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/CompletionSource.h"

namespace app::bath {

// The greeting: the curtain opens on the greeting row, the characters come alive and the child may change
// the choice until the start button is pressed; the chosen one greets and the curtain closes. Every wait
// ends with `token` (the scene's life).
class FirstPhase final : public IPhase {
public:
    FirstPhase(IBathCurtain& curtain, IBathCharacters& charBunny, IStartBathButton& startBathButton, float curtainDelay,
               SetDisableHandleItemStateOperation setDisableHandleItemState, engine::CancellationToken token);

    engine::Task<> ExecuteAsync() override;
    engine::Task<> WaitForButtonPress();

private:
    IBathCurtain& _curtain;
    IBathCharacters& _charBunny;
    IStartBathButton& _startBathButton;
    const float _curtainDelay;
    const SetDisableHandleItemStateOperation SetDisableHandleItemState;
    const engine::CancellationToken token_;
    std::unique_ptr<engine::CompletionSource<>> _tcs;
    engine::Subscription pressed_;
};

}  // namespace app::bath
