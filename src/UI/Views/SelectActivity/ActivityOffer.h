#pragma once
#include "UI/Views/SelectActivity/ActivitySelectingData.h"

namespace app {

// How a map object group answers a tap: an offer with one thing in it starts that thing, an offer with a
// choice shows the select-activity view.
enum class ActivityOffer {
    Nothing,      // no cartoon and no game
    CartoonOnly,  // starts the cartoon
    OneGameOnly,  // starts the game
    Choice,       // a cartoon and games, or several games
};

constexpr ActivityOffer ClassifyOffer(const ActivitySelectingData& data) {
    const bool hasCartoon = data.cartoon != CartoonNames::None;
    const size_t games = data.miniGames.size();
    if (hasCartoon) return games == 0 ? ActivityOffer::CartoonOnly : ActivityOffer::Choice;
    if (games == 0) return ActivityOffer::Nothing;
    return games == 1 ? ActivityOffer::OneGameOnly : ActivityOffer::Choice;
}

}  // namespace app
