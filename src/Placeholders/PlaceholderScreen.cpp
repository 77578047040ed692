/*
 * Logs the screen's title at the start and runs the completion action at most once.
 */
#include "Placeholders/PlaceholderScreen.h"

#include "engine/core/Log.h"

namespace app {

void PlaceholderScreen::Start() { engine::Log::Info("Showing placeholder scene \"{}\"", title); }

void PlaceholderScreen::Complete() {
    if (completed_) return;
    // Set before the action runs, so a second call made during the action returns at once.
    completed_ = true;
    // Runs a local copy, which stays valid even if the action replaces onComplete or destroys this
    // screen.
    if (auto action = onComplete) action();
}

}  // namespace app
