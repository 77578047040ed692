/*
 * Keeps the injected services for the bath tools and passes hint and haptic requests on to them,
 * so a derived tool calls the two helpers rather than the services.
 */
#pragma once
#include "MiniGames/Bath/KeptSound.h"
#include "MiniGames/Bath/ToolHint.h"
#include "MiniGames/IHelpHand.h"
#include "Services/Audio/AudioService.h"
#include "engine/di/Deps.h"
#include "engine/haptics/IHaptics.h"
#include "engine/scene/Component.h"

namespace app::bath {

// What the tools' logic components share: the hint hand, the sound service and haptics.
class BathToolBase : public engine::Component {
public:
    using ConstructInject = engine::Deps<IHelpHand, AudioService, engine::IHaptics>;

    void Construct(IHelpHand& helpHandService, AudioService& audioService, engine::IHaptics& haptics) {
        helpHandService_ = &helpHandService;
        audioService_ = &audioService;
        haptics_ = &haptics;
    }

protected:
    // The destroy token goes along so that the hint is tied to this component's lifetime; Combing
    // passes a null target when no zone is left.
    void ShowHint(engine::GameObject* target, engine::Vector3 offset, bool hmm) {
        _handShowed.Show(helpHandService_, audioService_, target, offset, hmm, DestroyToken());
    }
    void Haptic(engine::HapticPreset preset) {
        if (haptics_) haptics_->Play(preset);
    }

    IHelpHand* helpHandService_ = nullptr;
    AudioService* audioService_ = nullptr;
    engine::IHaptics* haptics_ = nullptr;
    ToolHint _handShowed;
};

}  // namespace app::bath
