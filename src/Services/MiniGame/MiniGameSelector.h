#pragma once
#include "MiniGames/MiniGameNames.h"

namespace app {

// The game the MiniGame state loads next.
class MiniGameSelector {
public:
    MiniGameNames SelectedMiniGame() const { return selected_; }
    void SetSelectedMiniGame(MiniGameNames game) { selected_ = game; }

private:
    MiniGameNames selected_ = MiniGameNames::None;
};

}  // namespace app
