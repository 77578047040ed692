#include "MiniGames/RaspberryTreasure/RaspberryTreasureGift.h"

#include "MiniGames/RaspberryTreasure/RaspberryTreasureGiftEventsHandler.h"
#include "engine/scene/GameObject.h"

namespace app {

void RaspberryTreasureGift::Activate(int stage) {
    currentStage_ = stage;
    PlayIdle();
}

void RaspberryTreasureGift::ActivateMove(int stage) {
    currentStage_ = stage;
    PlayMove();
}

void RaspberryTreasureGift::Setup(ISoundPlayer& audioService, engine::IHaptics& haptics) {
    for (auto* handler : raspberryTreasureGiftEventsHandler) {
        if (handler) handler->Setup(audioService, haptics);
    }
}

void RaspberryTreasureGift::PlayCollect() {
    Trigger("Collect");
    // The collect clip's event: the catch is heard and felt as it starts.
    auto index = static_cast<size_t>(currentStage_);
    if (index < raspberryTreasureGiftEventsHandler.size() && raspberryTreasureGiftEventsHandler[index]) {
        raspberryTreasureGiftEventsHandler[index]->Collect();
    }
}

TriggerAnimator* RaspberryTreasureGift::Active() const {
    auto index = static_cast<size_t>(currentStage_);
    return index < animator.size() ? animator[index] : nullptr;
}

void RaspberryTreasureGift::Play(const char* trigger) {
    for (auto* look : animator) {
        if (look) look->GetGameObject().SetActive(false);
    }
    if (auto* look = Active()) {
        look->GetGameObject().SetActive(true);
        look->SetTrigger(trigger);
    }
}

void RaspberryTreasureGift::Trigger(const char* trigger) {
    if (auto* look = Active()) look->SetTrigger(trigger);
}

}  // namespace app
