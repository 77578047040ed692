#include "MiniGames/MiniGameBindings.h"

#include "MiniGames/StandIns/StandInGiveFivePresenter.h"
#include "MiniGames/StandIns/StandInHelpHand.h"
#include "MiniGames/StandIns/StandInMiniGameAnalytics.h"
#include "MiniGames/StandIns/StandInMiniGameLoopActivity.h"
#include "MiniGames/StandIns/StandInSoundPlayer.h"

namespace app {

void MiniGameBindings::Install(engine::DiContainer& c) {
    c.BindInterfacesAndSelf<StandInMiniGameLoopActivity>();
    c.BindInterfacesAndSelf<StandInGiveFivePresenter>();
    c.BindInterfacesAndSelf<StandInMiniGameAnalytics>();
    c.BindInterfacesAndSelf<StandInSoundPlayer>();
    c.BindInterfacesAndSelf<StandInHelpHand>();
}

}  // namespace app
