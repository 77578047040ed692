/*
 * Turns the game and its state into the event's parameters, or into text with one per line.
 */
#include "Services/Analytics/InteractiveGameActionsEvent.h"

namespace app {

std::vector<AnalyticsParameter> InteractiveGameActionsEvent::Parameters() const {
    return {{NameParameter, std::string(ToString(game_))}, {StateParameter, std::string(ToString(state_))}};
}

// A finished game gives its name, then "state: done".
std::string InteractiveGameActionsEvent::ParametersToString() const {
    return std::string("name: ") + std::string(ToString(game_)) + "\nstate: " + std::string(ToString(state_));
}

}  // namespace app
