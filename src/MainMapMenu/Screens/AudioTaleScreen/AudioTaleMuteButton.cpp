/*
 * Shows the music state that the tale reports after each toggle, so the icon does not depend on a
 * flag flipped here.
 */
#include "MainMapMenu/Screens/AudioTaleScreen/AudioTaleMuteButton.h"

#include "MainMapMenu/Screens/AudioTaleScreen/AudioTaleBase.h"

namespace app {

void AudioTaleMuteButton::ChangeSprite(bool isPaused) {
    showsPaused_ = isPaused;
    // The flag above is kept even when there is no image to change.
    if (spriteRenderer) spriteRenderer->SetSprite(isPaused ? toggleOff : toggleOn);
}

void AudioTaleMuteButton::OnEnable() {
    if (audioTale) openAndPlay_ = audioTale->OnOpenAndPlay.Subscribe([this] { ChangeSprite(false); });
}

void AudioTaleMuteButton::OnDisable() { openAndPlay_.Reset(); }

engine::Task<> AudioTaleMuteButton::DoClickAction() {
    if (audioTale) ChangeSprite(audioTale->ToggleBackTaleMusicPause());
    co_return;
}

}  // namespace app
