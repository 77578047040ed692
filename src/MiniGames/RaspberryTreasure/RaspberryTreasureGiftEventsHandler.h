#pragma once
#include "MiniGames/ISoundPlayer.h"
#include "engine/anim/AnimationEventReceiver.h"
#include "engine/haptics/IHaptics.h"
#include "engine/scene/Component.h"

namespace app {

// The animation events of a gift look (on the look, beside its animator): Collect is the moment the gift is
// caught.
class RaspberryTreasureGiftEventsHandler : public engine::Component, public engine::AnimationEventReceiver {
public:
    RaspberryTreasureGiftEventsHandler() { BindAnimationEvent("Collect", [this] { Collect(); }); }

    void Setup(ISoundPlayer& audioService, engine::IHaptics& haptics) {
        audioService_ = &audioService;
        haptics_ = &haptics;
    }
    void Collect() {
        if (haptics_) haptics_->Play(engine::HapticPreset::Soft);
        if (audioService_) audioService_->Play("RaspberryTreasureCollect", SoundSource::MiniGame, 1.0f);
    }

private:
    ISoundPlayer* audioService_ = nullptr;
    engine::IHaptics* haptics_ = nullptr;
};

}  // namespace app
