/*
 * Sends its own pictureType along, so one handler can serve several buttons.
 */
#include "MiniGames/MissingElement/LevelButton.h"

namespace app {

engine::Task<> LevelButton::DoClickAction() {
    OnSelected.Raise(pictureType);
    co_return;
}

}  // namespace app
