#pragma once
#include "Common/AudioName.h"
#include "Services/Audio/AudioService.h"
#include "Services/Audio/SoundSource.h"
#include "engine/core/Event.h"
#include "engine/di/Deps.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace app {

class UIButton;

// A second sound for a button: plays `audio` on `source` on every accepted tap, before the button's action.
class ButtonAudio : public engine::Component {
public:
    using ConstructInject = engine::Deps<AudioService>;

    engine::Ref<UIButton> button;  // the button on its own object unless set
    AudioName audio = AudioName::Click;
    SoundSource source = SoundSource::Default;

    void Construct(AudioService& audioService) { audioService_ = &audioService; }

protected:
    void Start() override;

private:
    AudioService* audioService_ = nullptr;
    engine::Subscription clicking_;
};

}  // namespace app
