/*
 * Shows the look of the current stage and starts its clips. Both activation calls store the stage
 * and then go through Play, which swaps the visible look, while Trigger only changes the clip on
 * the look already showing.
 */
#include "MiniGames/RaspberryTreasure/RaspberryTreasureGift.h"

#include "MiniGames/RaspberryTreasure/SetOnlyTrigger.h"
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

engine::Animator* RaspberryTreasureGift::Active() const {
    // The cast turns a negative stage into a huge index, so -1 gives null just as 3 does with
    // three animators.
    auto index = static_cast<size_t>(currentStage_);
    return index < animator.size() ? animator[index] : nullptr;
}

void RaspberryTreasureGift::Play(const char* trigger) {
    for (auto* look : animator) {
        if (look) look->GetGameObject().SetActive(false);
    }
    if (auto* look = Active()) {
        look->GetGameObject().SetActive(true);
        SetOnlyTrigger(look, trigger);
    }
}

void RaspberryTreasureGift::Trigger(const char* trigger) {
    SetOnlyTrigger(Active(), trigger);
}

}  // namespace app
