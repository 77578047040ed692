/*
 * The first tap sets the flag before starting Finish, so further taps do nothing.
 */
#include "MiniGames/Placeholder/PlaceholderMiniGame.h"

namespace app {

void PlaceholderMiniGame::OnPointerDown(const engine::PointerEventData&) {
    if (finished_) return;
    finished_ = true;
    lifeCycle_->Finish().Forget();
}

}  // namespace app
