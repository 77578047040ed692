#pragma once
#include <string>

#include "MiniGames/Bath/BathCharacterType.h"
#include "Services/Audio/AudioService.h"
#include "engine/core/Event.h"
#include "engine/di/Deps.h"
#include "engine/haptics/IHaptics.h"
#include "engine/scene/Component.h"

namespace app::bath {

// Turns the custom events of the rig on its own object into sounds and taps: "Shine" (once per handler:
// the shine sound and a light tap), "Hey" (the character's voice) and "Woohoo" (every time, with a light
// tap); other events are ignored.
class CharEventsHandler final : public engine::Component {
public:
    using ConstructInject = engine::Deps<AudioService, engine::IHaptics>;

    BathCharacterType characterType = BathCharacterType::Pomsy;

    void Construct(AudioService& audioService, engine::IHaptics& haptics) {
        _audioService = &audioService;
        haptics_ = &haptics;
    }

    void HandleEvent(const std::string& name);
    void Shine();
    void Hey();
    void Woohoo();

protected:
    void Start() override;
    void OnDestroy() override { events_.Reset(); }

private:
    void PlaySound(AudioName sound);

    AudioService* _audioService = nullptr;
    engine::IHaptics* haptics_ = nullptr;
    bool _shineActivated = false;
    engine::Subscription events_;
};

}  // namespace app::bath
