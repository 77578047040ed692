#pragma once
#include "MiniGames/Bath/GamePhases/IPhase.h"
#include "MiniGames/Bath/GamePhases/PhaseOperations.h"
#include "MiniGames/Bath/IBackgroundSetter.h"
#include "MiniGames/Bath/IBathCharacters.h"
#include "MiniGames/Bath/IBathCurtain.h"
#include "MiniGames/Bath/IBathProgressBar.h"
#include "MiniGames/Bath/IBathTool.h"
#include "MiniGames/Bath/IWashing.h"
#include "engine/tasks/CancellationToken.h"

namespace app::bath {

// Soaping: the chosen character shows muddy in the bath, the curtain opens and the child soaps it with the
// sponge; the character's animation changes at the first foam; when soaping is done the tool goes home
// hidden.
class SecondPhase final : public IPhase {
public:
    SecondPhase(IBathCurtain& curtain, IBathCharacters& charBunny, IWashing& washing, IBathTool& handleItem,
                IBathProgressBar& bathProgressBar, float curtainDelay, IBackgroundSetter& backgroundSetter,
                DetachHandleItemOperation detachHandleItem, SetDisableHandleItemStateOperation setDisableHandleItemState,
                engine::CancellationToken token);

    engine::Task<> ExecuteAsync() override;

private:
    void SetUIState(bool state);

    IBathCurtain& _curtain;
    IBathCharacters& _charBunny;
    IWashing& _washing;
    IBathTool& _handleItem;
    IBathProgressBar& _bathProgressBar;
    const float _curtainDelay;
    IBackgroundSetter& _backgroundSetter;
    const DetachHandleItemOperation DetachHandleItem;
    const SetDisableHandleItemStateOperation SetDisableHandleItemState;
    const engine::CancellationToken token_;
};

}  // namespace app::bath
