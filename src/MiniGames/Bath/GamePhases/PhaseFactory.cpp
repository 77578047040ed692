/*
 * Wires the scene's pieces into the six phases and returns them in the order they are to run. Each
 * phase receives just the pieces it uses, plus the shared cancellation token. The order carries
 * meaning, because phases rely on the curtain and tool state that the one before leaves behind.
 */
#include "MiniGames/Bath/GamePhases/PhaseFactory.h"

#include "MiniGames/Bath/GamePhases/FifthPhase.h"
#include "MiniGames/Bath/GamePhases/FirstPhase.h"
#include "MiniGames/Bath/GamePhases/FourthPhase.h"
#include "MiniGames/Bath/GamePhases/SecondPhase.h"
#include "MiniGames/Bath/GamePhases/SixPhase.h"
#include "MiniGames/Bath/GamePhases/ThirdPhase.h"

namespace app::bath {

// Scene pieces are kept by reference, so they must outlive the factory and the phases; the two
// operations are moved in and owned here.
PhaseFactory::PhaseFactory(IBathCurtain& curtain, IBathCharacters& charBunny, IWashing& washing, IDrying& drying,
                           ICombing& combing, IDressing& dressing, IBathTool& handleItem, float curtainDelay,
                           IBathProgressBar& bathProgressBar, IBackgroundSetter& backgroundSetter,
                           DetachHandleItemOperation detachHandleItem,
                           SetDisableHandleItemStateOperation setDisableHandleItemState,
                           IStartBathButton& startBathButton, engine::CancellationToken token)
    : _curtain(curtain),
      _charBunny(charBunny),
      _washing(washing),
      _drying(drying),
      _combing(combing),
      _dressing(dressing),
      _handleItem(handleItem),
      _curtainDelay(curtainDelay),
      _bathProgressBar(bathProgressBar),
      _backgroundSetter(backgroundSetter),
      _detachHandleItem(std::move(detachHandleItem)),
      _setDisableHandleItemState(std::move(setDisableHandleItemState)),
      _startBathButton(startBathButton),
      token_(std::move(token)) {}

// Each call builds new phase objects. They refer to the scene's pieces and hold their own copies
// of the operations, so the factory itself may go once the list is returned.
std::shared_ptr<PhaseList> PhaseFactory::CreatePhases() const {
    auto phases = std::make_shared<PhaseList>();
    phases->push_back(std::make_shared<FirstPhase>(_curtain, _charBunny, _startBathButton, _curtainDelay,
                                                   _setDisableHandleItemState, token_));
    phases->push_back(std::make_shared<SecondPhase>(_curtain, _charBunny, _washing, _handleItem, _bathProgressBar,
                                                    _curtainDelay, _backgroundSetter, _detachHandleItem,
                                                    _setDisableHandleItemState, token_));
    // This phase gets no curtain delay: it starts with the curtain already open from the second
    // and closes it at its end.
    phases->push_back(std::make_shared<ThirdPhase>(_curtain, _charBunny, _washing, _handleItem, _bathProgressBar,
                                                   _detachHandleItem, _setDisableHandleItemState, token_));
    // No detach operation is passed here; a drag left over from drying is ended by the fifth phase
    // instead.
    phases->push_back(std::make_shared<FourthPhase>(_curtain, _charBunny, _drying, _handleItem, _bathProgressBar,
                                                    _backgroundSetter, _setDisableHandleItemState, token_));
    // No curtain is passed, since combing plays on the stage the fourth phase opened.
    phases->push_back(std::make_shared<FifthPhase>(_charBunny, _combing, _handleItem, _bathProgressBar,
                                                   _detachHandleItem, _setDisableHandleItemState, token_));
    phases->push_back(std::make_shared<SixPhase>(_curtain, _charBunny, _dressing, _handleItem, _bathProgressBar,
                                                 _detachHandleItem, _curtainDelay, _setDisableHandleItemState, token_));
    return phases;
}

}  // namespace app::bath
