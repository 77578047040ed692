#pragma once
#include "MiniGames/Bath/GamePhases/IPhase.h"
#include "MiniGames/Bath/GamePhases/PhaseOperations.h"
#include "MiniGames/Bath/IBathCharacters.h"
#include "MiniGames/Bath/IBathCurtain.h"
#include "MiniGames/Bath/IBathProgressBar.h"
#include "MiniGames/Bath/IBathTool.h"
#include "MiniGames/Bath/IDressing.h"
#include "engine/tasks/CancellationToken.h"

namespace app::bath {

// Pajamas: the shiny character waits for the pajamas; the first frame they are over it, it puts on those of
// the variant last pressed (Zone2 when the press missed the tray) and the curtain closes by itself.
class SixPhase final : public IPhase {
public:
    SixPhase(IBathCurtain& curtain, IBathCharacters& charBunny, IDressing& dressing, IBathTool& handleItem,
             IBathProgressBar& bathProgressBar, DetachHandleItemOperation detachHandleItem, float curtainDelay,
             SetDisableHandleItemStateOperation setDisableHandleItemState, engine::CancellationToken token);

    engine::Task<> ExecuteAsync() override;

private:
    IBathCurtain& _curtain;
    IBathCharacters& _charBunny;
    IDressing& _dressing;
    IBathTool& _handleItem;
    IBathProgressBar& _bathProgressBar;
    // Kept for symmetry with the other phases; the drag ends when the finger lifts.
    const DetachHandleItemOperation DetachHandleItem;
    const float _curtainDelay;
    const SetDisableHandleItemStateOperation SetDisableHandleItemState;
    const engine::CancellationToken token_;
};

}  // namespace app::bath
