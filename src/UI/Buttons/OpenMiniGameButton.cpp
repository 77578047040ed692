/*
 * Forwards the chosen mini-game without awaiting it, so the click action ends at once.
 */
#include "UI/Buttons/OpenMiniGameButton.h"

namespace app {

engine::Task<> OpenMiniGameButton::DoClickAction() {
    if (miniGamePlayer_) miniGamePlayer_->PlayMiniGame(miniGame, false).Forget();
    co_return;
}

}  // namespace app
