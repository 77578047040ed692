#pragma once
#include "MiniGames/Bath/GamePhases/IPhase.h"
#include "MiniGames/Bath/GamePhases/PhaseOperations.h"
#include "MiniGames/Bath/IBathCharacters.h"
#include "MiniGames/Bath/IBathCurtain.h"
#include "MiniGames/Bath/IBathProgressBar.h"
#include "MiniGames/Bath/IBathTool.h"
#include "MiniGames/Bath/IWashing.h"
#include "engine/tasks/CancellationToken.h"

namespace app::bath {

// Showering: the tray offers the shower, the child rinses the foam off; then the tool goes home and stays
// blocked, the character shakes off the water and the curtain closes.
class ThirdPhase final : public IPhase {
public:
    ThirdPhase(IBathCurtain& curtain, IBathCharacters& charBunny, IWashing& washing, IBathTool& handleItem,
               IBathProgressBar& bathProgressBar, DetachHandleItemOperation detachHandleItem,
               SetDisableHandleItemStateOperation setDisableHandleItemState, engine::CancellationToken token);

    engine::Task<> ExecuteAsync() override;

private:
    IBathCurtain& _curtain;
    IBathCharacters& _charBunny;
    IWashing& _washing;
    IBathTool& _handleItem;
    IBathProgressBar& _bathProgressBar;
    const DetachHandleItemOperation DetachHandleItem;
    const SetDisableHandleItemStateOperation SetDisableHandleItemState;
    const engine::CancellationToken token_;
};

}  // namespace app::bath
