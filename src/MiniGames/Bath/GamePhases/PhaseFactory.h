/*
 * Gathers what the bath phases need in one place, so that code running the routine deals only with
 * a list of IPhase pointers. Construction stores the pieces and starts nothing; CreatePhases makes
 * the phases, and their work begins when ExecuteAsync is called on them.
 */
#pragma once
#include <memory>
#include <vector>

#include "MiniGames/Bath/GamePhases/IPhase.h"
#include "MiniGames/Bath/GamePhases/PhaseOperations.h"
#include "MiniGames/Bath/IBackgroundSetter.h"
#include "MiniGames/Bath/IBathCharacters.h"
#include "MiniGames/Bath/IBathCurtain.h"
#include "MiniGames/Bath/IBathProgressBar.h"
#include "MiniGames/Bath/IBathTool.h"
#include "MiniGames/Bath/ICombing.h"
#include "MiniGames/Bath/IDressing.h"
#include "MiniGames/Bath/IDrying.h"
#include "MiniGames/Bath/IStartBathButton.h"
#include "MiniGames/Bath/IWashing.h"
#include "engine/tasks/CancellationToken.h"

namespace app::bath {

using PhaseList = std::vector<std::shared_ptr<IPhase>>;

// Builds the six phases of the routine, in order, over the scene's pieces. `token` is the scene's life:
// every phase's waits end with it, so no phase runs on after its scene.
class PhaseFactory {
public:
    PhaseFactory(IBathCurtain& curtain, IBathCharacters& charBunny, IWashing& washing, IDrying& drying,
                 ICombing& combing, IDressing& dressing, IBathTool& handleItem, float curtainDelay,
                 IBathProgressBar& bathProgressBar, IBackgroundSetter& backgroundSetter,
                 DetachHandleItemOperation detachHandleItem,
                 SetDisableHandleItemStateOperation setDisableHandleItemState, IStartBathButton& startBathButton,
                 engine::CancellationToken token);

    // Const, so it hands out copies of the stored operations and token and can be called again for
    // a fresh list.
    std::shared_ptr<PhaseList> CreatePhases() const;

private:
    // The references are not owned: the pieces behind them must live as long as the factory and
    // the phases built from it.
    IBathCurtain& _curtain;
    IBathCharacters& _charBunny;
    IWashing& _washing;
    IDrying& _drying;
    ICombing& _combing;
    IDressing& _dressing;
    IBathTool& _handleItem;
    // Seconds, passed by value to the first, second and sixth phases.
    const float _curtainDelay;
    IBathProgressBar& _bathProgressBar;
    IBackgroundSetter& _backgroundSetter;
    const DetachHandleItemOperation _detachHandleItem;
    const SetDisableHandleItemStateOperation _setDisableHandleItemState;
    IStartBathButton& _startBathButton;
    const engine::CancellationToken token_;
};

}  // namespace app::bath
