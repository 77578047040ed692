#include "Debugging/PlayMiniGameButton.h"

namespace app {

engine::Task<> PlayMiniGameButton::DoClickAction() {
    // The loop outlives the panel's button press; it runs on by itself.
    if (player_) player_->PlayMiniGame(game).Forget();
    co_return;
}

}  // namespace app
