/*
 * Subscribes at start to its button's OnClicking event and plays the sound without waiting for it
 * to end.
 */
#include "UI/Buttons/ButtonAudio.h"

#include "Services/Audio/AudioService.h"
#include "UI/Buttons/UIButton.h"

namespace app {

void ButtonAudio::Start() {
    UIButton* target = button ? button.Get() : GetComponent<UIButton>();
    if (!target || !audioService_) return;
    clicking_ = target->OnClicking.Subscribe([this] { audioService_->Play(audio, source).Forget(); });
}

}  // namespace app
