/*
 * Turns the games' state names into the analytics enum and sends them, and passes a game's name on
 * as the achieved level.
 */
#include "MiniGames/Adapters/MiniGameReports.h"

#include <stdexcept>
#include <string>

#include "Common/EnumNames.h"
#include "Services/Analytics/InteractiveGameActionsEvent.h"

namespace app {

void MiniGameReports::SendGameAction(MiniGameNames game, std::string_view state) {
    auto value = ParseEnum<InteractiveGameActionsEvent::StateValues>(state);
    // Thrown before the send, so an unknown state reports nothing.
    if (!value) throw std::invalid_argument("No game state " + std::string(state));
    analyticsService_.Send(InteractiveGameActionsEvent(game, *value));
}

void MiniGameReports::LogAchievedLevel(MiniGameNames game) {
    facebookEventSender_.LogAchievedLevel(std::string(ToString(game)));
}

}  // namespace app
