/*
 * Hands the button's digit to the OnSelected subscribers and finishes without ever suspending.
 */
#include "MiniGames/FindNumbers/LevelNumberButton.h"

namespace app {

engine::Task<> LevelNumberButton::DoClickAction() {
    OnSelected.Raise(pictureType);
    co_return;
}

}  // namespace app
