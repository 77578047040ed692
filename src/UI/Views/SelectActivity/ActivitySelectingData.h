#pragma once
#include <vector>

#include "Common/CartoonNames.h"
#include "Common/MiniGameNames.h"

namespace app {

// What a map object group offers: one cartoon (None when it has none) and its mini-games in display order.
struct ActivitySelectingData {
    CartoonNames cartoon = CartoonNames::None;
    std::vector<MiniGameNames> miniGames;

    CartoonNames Cartoon() const { return cartoon; }
    const std::vector<MiniGameNames>& MiniGames() const { return miniGames; }
};

}  // namespace app
