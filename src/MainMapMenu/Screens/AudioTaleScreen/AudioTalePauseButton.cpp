/*
 * Passes the confirming tap on as Clicked and rests see-through while awaiting a first tap.
 */
#include "MainMapMenu/Screens/AudioTaleScreen/AudioTalePauseButton.h"

namespace app {

void AudioTalePauseButton::OnEnable() {
    if (IsFirstClick()) SetAlpha(transparentAlpha);
}

engine::Task<> AudioTalePauseButton::OpenView() {
    Clicked.Raise();
    co_return;
}

}  // namespace app
