#pragma once
#include <string_view>

#include "MiniGames/MiniGameNames.h"

namespace app {

// A game's reports: "interactive_game_action" with the game's name and "open" / "done" / "close", and the
// social network's level-achieved event.
class IMiniGameAnalytics {
public:
    virtual ~IMiniGameAnalytics() = default;
    virtual void SendGameAction(MiniGameNames game, std::string_view state) = 0;
    virtual void LogAchievedLevel(MiniGameNames game) = 0;
};

}  // namespace app
