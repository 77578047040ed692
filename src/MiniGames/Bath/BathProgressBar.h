/*
 * Keeps no progress of its own: the value lives in the fill image, where SetProgress writes it and
 * Progress reads it.
 */
#pragma once
#include "MiniGames/Bath/IBathProgressBar.h"
#include "Services/Audio/AudioService.h"
#include "engine/render/Image.h"
#include "engine/scene/Component.h"

namespace app::bath {

// The bar of the current tool's work: a filled image, 0 to 1.
class BathProgressBar final : public engine::Component, public IBathProgressBar {
public:
    engine::Image* fillImage = nullptr;

    // Needed before PlayCompletionSound, which is silent without it.
    void Initialize(AudioService& audioService) { _audioService = &audioService; }
    void SetProgress(float value) override;
    void Refresh() override { SetProgress(0.0f); }
    void PlayCompletionSound() override;
    void SetShown(bool shown) override;
    // Reads as 0 when no image is set, the same as an empty bar.
    float Progress() const { return fillImage ? fillImage->FillAmount() : 0.0f; }

private:
    AudioService* _audioService = nullptr;
};

}  // namespace app::bath
