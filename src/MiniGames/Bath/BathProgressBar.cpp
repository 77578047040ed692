/*
 * Writes progress to the fill image and plays the completion sound; a missing image or audio
 * service makes the matching call do nothing.
 */
#include "MiniGames/Bath/BathProgressBar.h"

#include <algorithm>

#include "engine/scene/GameObject.h"

namespace app::bath {

void BathProgressBar::SetProgress(float value) {
    // A value of 1.2 shows as full and -0.1 as empty.
    if (fillImage) fillImage->SetFillAmount(std::clamp(value, 0.0f, 1.0f));
}

void BathProgressBar::PlayCompletionSound() {
    if (_audioService) _audioService->Play(AudioName::BathProgressBar, SoundSource::MiniGame).Forget();
}

void BathProgressBar::SetShown(bool shown) { GetGameObject().SetActive(shown); }

}  // namespace app::bath
