#pragma once
#include "MiniGames/ISoundPlayer.h"
#include "engine/anim/AnimationEventReceiver.h"
#include "engine/scene/Component.h"

namespace app {

// The rocket's animation event (on the rocket, beside its animator): Booster_collect is the moment it is
// caught.
class RaspberryTreasureRocketEventsHandler : public engine::Component, public engine::AnimationEventReceiver {
public:
    RaspberryTreasureRocketEventsHandler() { BindAnimationEvent("Booster_collect", [this] { Booster_collect(); }); }

    void Setup(ISoundPlayer& audioService) { audioService_ = &audioService; }
    void Booster_collect() {
        if (audioService_) audioService_->Play("RaspberryTreasureCollectBooster", SoundSource::MiniGame, 1.0f);
    }

private:
    ISoundPlayer* audioService_ = nullptr;
};

}  // namespace app
