/*
 * Turns pointer input and the tutorial's call into one press that counts once.
 */
#include "MiniGames/GrabTheLeaves/Leaf.h"

namespace app::grab_the_leaves {

void Leaf::OnPointerDown(const engine::PointerEventData&) { Press(); }

void Leaf::Press() {
    if (isClicked_ || block_) return;
    // Without an audio service the press is silent but still counts.
    if (audioService_) audioService_->Play(AudioName::TapOnFish, SoundSource::MiniGame).Forget();
    // Listeners run before the flag is set, so they still read IsClicked as false.
    OnClick.Raise(*this);
    isClicked_ = true;
}

}  // namespace app::grab_the_leaves
