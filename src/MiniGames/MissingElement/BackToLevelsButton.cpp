/*
 * Opens no view itself: the confirmed tap becomes an event for subscribers.
 */
#include "MiniGames/MissingElement/BackToLevelsButton.h"

namespace app {

engine::Task<> BackToLevelsButton::OpenView() {
    OnBackClicked.Raise();
    co_return;
}

}  // namespace app
