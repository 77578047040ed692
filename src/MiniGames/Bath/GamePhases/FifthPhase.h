#pragma once
#include "MiniGames/Bath/GamePhases/IPhase.h"
#include "MiniGames/Bath/GamePhases/PhaseOperations.h"
#include "MiniGames/Bath/IBathCharacters.h"
#include "MiniGames/Bath/IBathProgressBar.h"
#include "MiniGames/Bath/IBathTool.h"
#include "MiniGames/Bath/ICombing.h"
#include "engine/tasks/CancellationToken.h"

namespace app::bath {

// Combing the fluffy character with the curtain open; a drag left over from drying is ended first, and the
// comb goes home hidden when combing is done.
class FifthPhase final : public IPhase {
public:
    FifthPhase(IBathCharacters& charBunny, ICombing& combing, IBathTool& handleItem, IBathProgressBar& bathProgressBar,
               DetachHandleItemOperation detachHandleItem, SetDisableHandleItemStateOperation setDisableHandleItemState,
               engine::CancellationToken token);

    engine::Task<> ExecuteAsync() override;

private:
    IBathCharacters& _charBunny;
    ICombing& _combing;
    IBathTool& _handleItem;
    IBathProgressBar& _bathProgressBar;
    const DetachHandleItemOperation DetachHandleItem;
    const SetDisableHandleItemStateOperation SetDisableHandleItemState;
    const engine::CancellationToken token_;
};

}  // namespace app::bath
