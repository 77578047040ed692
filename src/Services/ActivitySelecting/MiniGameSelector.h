#pragma once
#include "Common/MiniGameNames.h"

namespace app {

// The game the MiniGame state loads when it is entered; keeps the last one after the game ends.
class MiniGameSelector {
public:
    MiniGameNames SelectedMiniGame() const { return selected_; }
    void Select(MiniGameNames miniGame) { selected_ = miniGame; }

private:
    MiniGameNames selected_ = MiniGameNames::None;
};

}  // namespace app
