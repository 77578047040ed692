/*
 * Swaps the icon sprite and records which one is current, even with no renderer set.
 */
#include "MainMapMenu/Screens/AudioTaleScreen/PlayAudioTaleButton.h"

namespace app {

void PlayAudioTaleButton::SetPauseIcon() {
    showsPause_ = true;
    if (renderer) renderer->SetSprite(pause);
}

void PlayAudioTaleButton::SetPlayIcon() {
    showsPause_ = false;
    if (renderer) renderer->SetSprite(play);
}

}  // namespace app
