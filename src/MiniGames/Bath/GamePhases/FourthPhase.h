#pragma once
#include "MiniGames/Bath/GamePhases/IPhase.h"
#include "MiniGames/Bath/GamePhases/PhaseOperations.h"
#include "MiniGames/Bath/IBackgroundSetter.h"
#include "MiniGames/Bath/IBathCharacters.h"
#include "MiniGames/Bath/IBathCurtain.h"
#include "MiniGames/Bath/IBathProgressBar.h"
#include "MiniGames/Bath/IBathTool.h"
#include "MiniGames/Bath/IDrying.h"
#include "engine/tasks/CancellationToken.h"

namespace app::bath {

// Drying in the room: the curtain opens on the wet character and the child dries it with the hairdryer;
// the character switches between its hairdryer loop and its wet cycle as the hairdryer blows and stops.
// The tool is not detached: a drag still held goes on, hidden, until the finger lifts.
class FourthPhase final : public IPhase {
public:
    FourthPhase(IBathCurtain& curtain, IBathCharacters& charBunny, IDrying& drying, IBathTool& handleItem,
                IBathProgressBar& bathProgressBar, IBackgroundSetter& backgroundSetter,
                SetDisableHandleItemStateOperation setDisableHandleItemState, engine::CancellationToken token);

    engine::Task<> ExecuteAsync() override;

private:
    IBathCurtain& _curtain;
    IBathCharacters& _charBunny;
    IDrying& _drying;
    IBathTool& _handleItem;
    IBathProgressBar& _bathProgressBar;
    IBackgroundSetter& _backgroundSetter;
    const SetDisableHandleItemStateOperation SetDisableHandleItemState;
    const engine::CancellationToken token_;
};

}  // namespace app::bath
