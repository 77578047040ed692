/*
 * Registers five classes in one container, each under its interfaces as well as its own type, so
 * that game code can ask for an interface without knowing which class answers.
 */
#include "MiniGames/MiniGameBindings.h"

#include "MiniGames/Adapters/AudioServiceSoundPlayer.h"
#include "MiniGames/Adapters/HelpHandServiceHand.h"
#include "MiniGames/Adapters/MiniGameLoopRecord.h"
#include "MiniGames/Adapters/MiniGameReports.h"
#include "UI/Views/GiveFive/GiveFiveViewPresenter.h"

namespace app {

void MiniGameBindings::Install(engine::DiContainer& c) {
    c.BindInterfacesAndSelf<MiniGameLoopRecord>();
    c.BindInterfacesAndSelf<GiveFiveViewPresenter>();
    c.BindInterfacesAndSelf<MiniGameReports>();
    c.BindInterfacesAndSelf<AudioServiceSoundPlayer>();
    c.BindInterfacesAndSelf<HelpHandServiceHand>();
}

}  // namespace app
